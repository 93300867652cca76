#pragma once
// The type system's hash collection: keyed lookup by hash, iteration in
// insertion order (a replaced value keeps its place; an erased key's place is
// freed), and a 23-bit modification version that every change advances.

#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Vorn {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class HashMap2018 {
   using Entries = std::list<std::pair<const K, V>>;

public:
   using key_type = K;
   using mapped_type = V;
   using value_type = std::pair<const K, V>;
   using iterator = typename Entries::iterator;
   using const_iterator = typename Entries::const_iterator;

   static constexpr std::uint32_t versionMask = (1u << 23) - 1;

   HashMap2018() = default;
   HashMap2018(const HashMap2018& o) { *this = o; }
   HashMap2018& operator=(const HashMap2018& o) {
      if (this != &o) {
         clear();
         for (const auto& [k, v] : o.entries_) insertOrAssign(k, v);
      }
      return *this;
   }
   HashMap2018(HashMap2018&&) noexcept = default;
   HashMap2018& operator=(HashMap2018&&) noexcept = default;

   std::size_t size() const noexcept { return entries_.size(); }
   bool empty() const noexcept { return entries_.empty(); }
   std::uint32_t version() const noexcept { return version_; }

   iterator begin() noexcept { return entries_.begin(); }
   iterator end() noexcept { return entries_.end(); }
   const_iterator begin() const noexcept { return entries_.begin(); }
   const_iterator end() const noexcept { return entries_.end(); }

   iterator find(const K& k) {
      auto i = index_.find(k);
      return i == index_.end() ? entries_.end() : i->second;
   }
   const_iterator find(const K& k) const {
      auto i = index_.find(k);
      return i == index_.end() ? entries_.end() : const_iterator(i->second);
   }
   bool contains(const K& k) const { return index_.count(k) != 0; }

   // Pointer to the stored value, null when absent.
   V* get(const K& k) {
      auto i = index_.find(k);
      return i == index_.end() ? nullptr : &i->second->second;
   }
   const V* get(const K& k) const {
      auto i = index_.find(k);
      return i == index_.end() ? nullptr : &i->second->second;
   }

   // Adds the pair, or replaces the value in place when the key is present.
   V& insertOrAssign(const K& k, V v) {
      bump();
      auto i = index_.find(k);
      if (i != index_.end()) {
         i->second->second = std::move(v);
         return i->second->second;
      }
      entries_.emplace_back(k, std::move(v));
      auto last = std::prev(entries_.end());
      index_.emplace(last->first, last);
      return last->second;
   }

   // The value under k, default-constructed and added when absent.
   V& operator[](const K& k) {
      if (V* v = get(k)) return *v;
      return insertOrAssign(k, V{});
   }

   // Removes k; returns the removed value, or nothing when k was absent.
   std::optional<V> erase(const K& k) {
      auto i = index_.find(k);
      if (i == index_.end()) return std::nullopt;
      bump();
      auto entry = i->second;
      index_.erase(i);
      std::optional<V> out(std::move(entry->second));
      entries_.erase(entry);
      return out;
   }

   void clear() {
      if (entries_.empty()) return;
      bump();
      index_.clear();
      entries_.clear();
   }

private:
   void bump() noexcept { version_ = (version_ + 1) & versionMask; }

   Entries entries_;
   std::unordered_map<K, iterator, Hash, Eq> index_;
   std::uint32_t version_ = 0;
};

}  // namespace Vorn
