// sidToSoidMapConfig: the shared-memory map of each SID's statistics object.

#include "Hardware/Velk/Srv6EndpointCountersHwKeyMapTable.h"
#include "Krell/CorruptionRule.h"
#include "state/JsonNode.h"
#include "state/KrellCorruption.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readSidToSoidMapConfig(const JsonNode& n) {
   n.object({"entries"});
   auto table = Pindle::make<Hardware::Velk::Srv6EndpointCountersHwKeyMapTable>();
   if (!n.has("entries")) return table;
   forEachElement(n["entries"], [&](const JsonNode& e) {
      e.object({"sid", "statObjId", "corrupt"});
      e.require("sid");
      e.require("statObjId");
      const Zonet::Ip6Prefix sid = readIp6Prefix(e["sid"]);
      // The writer's own find: an unmarked map, so it cannot raise.
      if (table->entries().find(sid)) e["sid"].fail("SID listed twice");
      const auto id = static_cast<std::uint32_t>(e["statObjId"].number(0xffffffff));
      table->entryIs(sid, {id}, readKrellCorruption(e));
   });
   return table;
}

// As a reader sees it: the walk, each entry read by key, and the reports made.
nlohmann::json showSidToSoidMapConfig(const Pindle::Node& object) {
   const auto& table =
       dynamic_cast<const Hardware::Velk::Srv6EndpointCountersHwKeyMapTable&>(object).entries();
   const std::uint64_t reportsBefore = table.corruptionCount();
   nlohmann::json entries = nlohmann::json::array();
   Krell::walkKeys(table, [&](const Zonet::Ip6Prefix& sid) {
      entries.push_back(
          {{"sid", sid.stringValue()}, {"statObjId", Krell::readByKey(table, sid).statObjId}});
      return true;
   });
   return {{"entries", std::move(entries)},
           {"corruptionReports", table.corruptionCount() - reportsBefore}};
}

}  // namespace velkshow
