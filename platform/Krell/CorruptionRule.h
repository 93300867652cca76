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

}  // namespace Krell
