// srv6EndpointConfig: the shared-memory SID table, whose entries the file can
// mark inconsistent so that the readers' corruption rules can be seen at work.

#include "Krell/CorruptionRule.h"
#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "state/JsonNode.h"
#include "state/KrellCorruption.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readSrv6EndpointConfig(const JsonNode& n) {
   n.object({"sidTable"});
   auto config = Pindle::make<Krell::Oxa::OxaPdSrv6EndpointConfig>();
   if (!n.has("sidTable")) return config;
   forEachElement(n["sidTable"], [&](const JsonNode& e) {
      e.object({"sid", "endBehavior", "flavors", "vrfId", "fecId", "corrupt"});
      e.require("sid");
      const Zonet::Ip6Prefix sid = readIp6Prefix(e["sid"]);
      // The writer's own find: an unmarked table, so it cannot raise.
      if (config->sidTable().find(sid)) e["sid"].fail("SID listed twice");
      Krell::Oxa::Srv6SidConfig sidConfig;
      if (e.has("endBehavior")) {
         sidConfig.endBehavior = static_cast<std::uint8_t>(e["endBehavior"].number(255));
      }
      if (e.has("flavors")) sidConfig.flavors = static_cast<std::uint8_t>(e["flavors"].number(255));
      if (e.has("vrfId"))
         sidConfig.vrfId = static_cast<std::uint32_t>(e["vrfId"].number(0xffffffff));
      if (e.has("fecId")) sidConfig.fecId = e["fecId"].number(~std::uint64_t{0});
      config->sidTableIs(sid, sidConfig, readKrellCorruption(e));
   });
   return config;
}

// As a reader sees it: the walk, each entry read by key, and the reports made.
nlohmann::json showSrv6EndpointConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const Krell::Oxa::OxaPdSrv6EndpointConfig&>(object);
   const auto& table = config.sidTable();
   const std::uint64_t reportsBefore = table.corruptionCount();
   nlohmann::json entries = nlohmann::json::array();
   Krell::walkKeys(table, [&](const Zonet::Ip6Prefix& sid) {
      const Krell::Oxa::Srv6SidConfig c = Krell::readByKey(table, sid);
      nlohmann::json entry = {
          {"sid", sid.stringValue()}, {"endBehavior", c.endBehavior}, {"flavors", c.flavors}};
      // The FEC and VRF ids only where set, as most SIDs carry one or neither.
      if (c.vrfId) entry["vrfId"] = c.vrfId;
      if (c.fecId) entry["fecId"] = c.fecId;
      entries.push_back(std::move(entry));
      return true;
   });
   return {{"sidTable", std::move(entries)},
           {"corruptionReports", table.corruptionCount() - reportsBefore},
           {"lastCorruption", table.lastCorruption()}};
}

}  // namespace velkshow
