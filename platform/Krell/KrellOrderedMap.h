#pragma once
// A shared-memory (Krell) map from K to V walked in key order, with the same
// reads, writer side and corruption marks as KrellMap (KrellMap.h).

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Krell/AllocBase.h"
#include "Krell/KrellMap.h"
#include "Krell/KrellMapBase.h"
#include "Pindle/Exceptions.h"

namespace Krell {

template <class K, class V>
class KrellOrderedMap : public KrellMapBase, public AllocBase<V> {
public:
   using key_type = K;
   using mapped_type = V;

   explicit KrellOrderedMap(std::string name) : KrellMapBase(std::move(name)) {}

   std::size_t size() const noexcept { return entries_.size(); }

   // The value under key, nothing when absent; raises for a value-corrupt entry.
   std::optional<V> find(const K& key) const {
      auto i = entries_.find(key);
      if (i == entries_.end()) return std::nullopt;
      if (i->second.corruption == Corruption::value) raise("value");
      return i->second.value;
   }
   V get(const K& key) const {
      auto v = find(key);
      return v ? std::move(*v) : this->type_default();
   }

   // The smallest key, nothing for an empty map.
   std::optional<K> firstKey(IterHint = {}) const { return landOn(entries_.begin()); }
   // The smallest key above key, whether or not key is still there.
   std::optional<K> nextKey(const K& key, IterHint = {}) const {
      return landOn(entries_.upper_bound(key));
   }

   void entryIs(const K& key, V value, Corruption corruption = Corruption::none) {
      entries_.insert_or_assign(key, Slot{std::move(value), corruption});
   }
   void entryDel(const K& key) { entries_.erase(key); }

private:
   struct Slot {
      V value;
      Corruption corruption = Corruption::none;
   };
   using Entries = std::map<K, Slot>;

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
