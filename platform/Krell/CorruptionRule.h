#pragma once
// How readers of a shared-memory (Krell) map treat an inconsistent entry: report
// the exception's message through the map's corruption report, then
//   a read by key goes on with the value type's default (absent, for lookUp);
//   a walk whose start is inconsistent sees an empty map;
//   a walk whose step is inconsistent ends with what it visited so far.

#include <optional>

#include "Pindle/Exceptions.h"

namespace Krell {

template <class Map>
typename Map::mapped_type readByKey(const Map& map, const typename Map::key_type& key) {
   try {
      return map.get(key);
   } catch (const Pindle::CorruptionDetectedException& e) {
      map.doCorruptionDetected(e.what());
      return map.type_default();
   }
}

template <class Map>
std::optional<typename Map::mapped_type> lookUp(const Map& map, const typename Map::key_type& key) {
   try {
      return map.find(key);
   } catch (const Pindle::CorruptionDetectedException& e) {
      map.doCorruptionDetected(e.what());
      return std::nullopt;
   }
}

// The same two reads trying the entry after hint first (KrellMap::find).
template <class Map>
typename Map::mapped_type readByKey(const Map& map, const typename Map::key_type& key,
                                    typename Map::Cursor& hint) {
   try {
      auto v = map.find(key, hint);
      return v ? std::move(*v) : map.type_default();
   } catch (const Pindle::CorruptionDetectedException& e) {
      map.doCorruptionDetected(e.what());
      return map.type_default();
   }
}

template <class Map>
std::optional<typename Map::mapped_type> lookUp(const Map& map, const typename Map::key_type& key,
                                                typename Map::Cursor& hint) {
   try {
      return map.find(key, hint);
   } catch (const Pindle::CorruptionDetectedException& e) {
      map.doCorruptionDetected(e.what());
      return std::nullopt;
   }
}

// Calls visit(key) for each key in the walk's order while visit returns true.
template <class Map, class Visit>
void walkKeys(const Map& map, Visit visit) {
   std::optional<typename Map::key_type> key;
   try {
      key = map.firstKey();
   } catch (const Pindle::CorruptionDetectedException& e) {
      map.doCorruptionDetected(e.what());
      return;
   }
   while (key) {
      if (!visit(*key)) return;
      try {
         key = map.nextKey(*key);
      } catch (const Pindle::CorruptionDetectedException& e) {
         map.doCorruptionDetected(e.what());
         return;
      }
   }
}

// The entry a walkEntries visit stands on: its key, and its value read as
// readByKey reads it.
template <class Map>
class WalkEntry {
public:
   WalkEntry(const Map& map, const typename Map::Cursor& at) : map_(map), at_(at) {}
   const typename Map::key_type& key() const { return at_.key(); }
   const typename Map::mapped_type& value() const {
      try {
         return map_.value(at_);
      } catch (const Pindle::CorruptionDetectedException& e) {
         map_.doCorruptionDetected(e.what());
         return map_.type_default();
      }
   }

private:
   const Map& map_;
   const typename Map::Cursor& at_;
};

// walkKeys keeping the walk's position: visit(WalkEntry) for each entry.
template <class Map, class Visit>
void walkEntries(const Map& map, Visit visit) {
   typename Map::Cursor at;
   try {
      at = map.first();
   } catch (const Pindle::CorruptionDetectedException& e) {
      map.doCorruptionDetected(e.what());
      return;
   }
   while (at) {
      if (!visit(WalkEntry<Map>(map, at))) return;
      try {
         map.step(at);
      } catch (const Pindle::CorruptionDetectedException& e) {
         map.doCorruptionDetected(e.what());
         return;
      }
   }
}

}  // namespace Krell
