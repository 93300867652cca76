#pragma once
// A shared-memory (Krell) map from K to V. Another process writes such a map
// while readers walk it, so a reader may meet an inconsistent entry; the map then
// raises Pindle::CorruptionDetectedException. The stand-in keeps its entries in
// insertion order and marks entries inconsistent on request, one mark per form:
//   value  reading the entry by key raises;
//   link   a walk that moves onto the entry raises: at its start when the entry
//          is the first, at that step otherwise.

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
public:
   using key_type = K;
   using mapped_type = V;

   explicit KrellMap(std::string name) : KrellMapBase(std::move(name)) {}

   std::size_t size() const noexcept { return entries_.size(); }

   // The value under key, nothing when absent; raises for a value-corrupt entry.
   std::optional<V> find(const K& key) const {
      const Slot* s = entries_.get(key);
      if (!s) return std::nullopt;
      if (s->corruption == Corruption::value) raise("value");
      return s->value;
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

   // The writer's side. A replaced entry keeps its place.
   void entryIs(const K& key, V value, Corruption corruption = Corruption::none) {
      entries_.insertOrAssign(key, Slot{std::move(value), corruption});
   }
   void entryDel(const K& key) { entries_.erase(key); }

private:
   struct Slot {
      V value;
      Corruption corruption = Corruption::none;
   };
   using Entries = Vorn::HashMap2018<K, Slot, Hash>;

   std::optional<K> landOn(typename Entries::const_iterator i) const {
      if (i == entries_.end()) return std::nullopt;
      if (i->second.corruption == Corruption::link) raise("link");
      return i->first;
   }
   [[noreturn]] void raise(const char* what) const {
      throw Pindle::CorruptionDetectedException(name() + ": inconsistent entry " + what);
   }

   Entries entries_;
};

}  // namespace Krell
