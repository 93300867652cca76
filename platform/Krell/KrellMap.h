#pragma once
// A shared-memory (Krell) map from K to V. Another process writes such a map
// while readers walk it, so a reader may meet an inconsistent entry; the map then
// raises Pindle::CorruptionDetectedException. The stand-in keeps its entries in
// insertion order and marks entries inconsistent on request, one mark per form:
//   value  reading the entry by key raises;
//   link   a walk that moves onto the entry raises: at its start when the entry
//          is the first, at that step otherwise.
// A walk by key looks each key up again to step; a Cursor keeps the walk's
// position instead, and serves as the hint of a lookup that expects the key
// just after it (readers of maps written in the same order as another's).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Krell/AllocBase.h"
#include "Krell/KrellMapBase.h"
#include "Pindle/Exceptions.h"
#include "Vorn/HashMap2018.h"

namespace Krell {

enum class Corruption : std::uint8_t { none, value, link };

// Where a walk may resume; a default hint walks from the key alone.
struct IterHint {};

template <class K, class V, class Hash = std::hash<K>>
class KrellMap : public KrellMapBase, public AllocBase<V> {
   struct Slot {
      V value;
      Corruption corruption = Corruption::none;
   };
   using Entries = Vorn::HashMap2018<K, Slot, Hash>;

public:
   using key_type = K;
   using mapped_type = V;

   // The entry a walk stands on; false at the end (and when default-made).
   class Cursor {
   public:
      Cursor() = default;
      explicit operator bool() const noexcept { return at_ != typename Entries::const_iterator(); }
      const K& key() const { return at_->first; }

   private:
      friend KrellMap;
      explicit Cursor(typename Entries::const_iterator at) : at_(at) {}
      typename Entries::const_iterator at_;
   };

   explicit KrellMap(std::string name) : KrellMapBase(std::move(name)) {}

   std::size_t size() const noexcept { return entries_.size(); }

   // The value under key, nothing when absent; raises for a value-corrupt entry.
   std::optional<V> find(const K& key) const {
      const Slot* s = entries_.get(key);
      if (!s) return std::nullopt;
      if (s->corruption == Corruption::value) raise("value");
      return s->value;
   }
   // As find, trying the entry after hint first; hint moves onto the entry
   // found, and is left as it was when key is absent.
   std::optional<V> find(const K& key, Cursor& hint) const {
      auto i = hint.at_;
      if (i == typename Entries::const_iterator() || !(++i != entries_.end() && i->first == key))
         i = entries_.find(key);
      if (i == entries_.end()) return std::nullopt;
      hint.at_ = i;
      if (i->second.corruption == Corruption::value) raise("value");
      return i->second.value;
   }
   // The value under key, the type's default when absent; raises as find.
   V get(const K& key) const {
      auto v = find(key);
      return v ? std::move(*v) : this->type_default();
   }

   // The first key of a walk, nothing for an empty map.
   std::optional<K> firstKey(IterHint = {}) const { return landOn(entries_.begin()); }
   // The key after key, nothing at the end or when key is gone.
   std::optional<K> nextKey(const K& key, IterHint = {}) const {
      auto i = entries_.find(key);
      if (i == entries_.end()) return std::nullopt;
      return landOn(++i);
   }
   // The same walk keeping its position: raises as firstKey and nextKey.
   Cursor first() const {
      Cursor c(entries_.begin());
      land(c);
      return c;
   }
   void step(Cursor& c) const {
      ++c.at_;
      land(c);
   }
   // The value the walk stands on; raises for a value-corrupt entry.
   const V& value(const Cursor& c) const {
      if (c.at_->second.corruption == Corruption::value) raise("value");
      return c.at_->second.value;
   }

   // The writer's side. A replaced entry keeps its place.
   void entryIs(const K& key, V value, Corruption corruption = Corruption::none) {
      entries_.insertOrAssign(key, Slot{std::move(value), corruption});
   }
   void entryDel(const K& key) { entries_.erase(key); }

private:
   std::optional<K> landOn(typename Entries::const_iterator i) const {
      if (i == entries_.end()) return std::nullopt;
      if (i->second.corruption == Corruption::link) raise("link");
      return i->first;
   }
   void land(const Cursor& c) const {
      if (c && c.at_->second.corruption == Corruption::link) raise("link");
   }
   [[noreturn]] void raise(const char* what) const {
      throw Pindle::CorruptionDetectedException(name() + ": inconsistent entry " + what);
   }

   Entries entries_;
};

}  // namespace Krell
