#pragma once
// Values the pseudowire objects of the state file share: an attachment
// circuit, a shared-memory entry's corruption mark, and the read-back of a
// shared-memory table through the readers' corruption rules.

#include <nlohmann/json.hpp>

#include "Krell/CorruptionRule.h"
#include "Krell/KrellMap.h"
#include "Omba/IntfEncap.h"
#include "state/JsonNode.h"

namespace velkshow {

// {"intf", "outerVid", "outerTpid", "innerVid", "innerTpid"}: the interface
// is required, the tags default to the default encapsulation's.
Omba::IntfEncap readIntfEncap(const JsonNode& n);
nlohmann::json shownIntfEncap(const Omba::IntfEncap& ac);

// The entry's "corrupt" mark: "value" (reading it raises) or "link" (a walk
// that moves onto it raises); none without the key.
Krell::Corruption readCorruptionMark(const JsonNode& entry);

// Every entry a reader's walk reaches, each read by key as the readers do,
// shown by show(value), with the reports the walk and reads made.
template <class Map, class Show>
nlohmann::json shownKrellTable(const Map& map, Show show) {
   nlohmann::json entries = nlohmann::json::array();
   const std::uint64_t before = map.corruptionCount();
   Krell::walkKeys(map, [&](const typename Map::key_type& key) {
      entries.push_back(show(Krell::readByKey(map, key)));
      return true;
   });
   return {{"entries", std::move(entries)}, {"corruptionReports", map.corruptionCount() - before}};
}

}  // namespace velkshow
