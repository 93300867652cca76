// srv6EndpointConfig: the shared-memory SID table, whose entries the file can
// mark inconsistent so that the readers' corruption rules can be seen at work.

#include "Krell/CorruptionRule.h"
#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

namespace {

Krell::Corruption readCorruption(const JsonNode& n) {
   const std::string s = n.string();
   if (s == "value") return Krell::Corruption::value;
   if (s == "link") return Krell::Corruption::link;
   n.fail("expected \"value\" (a read by key meets it) or \"link\" (a walk meets it)");
}

}  // namespace

Pindle::Ptr<Pindle::Node> readSrv6EndpointConfig(const JsonNode& n) {
   n.object({"sidTable"});
   auto config = Pindle::make<Krell::Oxa::OxaPdSrv6EndpointConfig>();
   if (!n.has("sidTable")) return config;
   forEachElement(n["sidTable"], [&](const JsonNode& e) {
      e.object({"sid", "endBehavior", "flavors", "corrupt"});
      e.require("sid");
      const Zonet::Ip6Prefix sid = readIp6Prefix(e["sid"]);
      // The writer's own find: an unmarked table, so it cannot raise.
      if (config->sidTable().find(sid)) e["sid"].fail("SID listed twice");
      Krell::Oxa::Srv6SidConfig sidConfig;
      if (e.has("endBehavior")) {
         sidConfig.endBehavior = static_cast<std::uint8_t>(e["endBehavior"].number(255));
      }
      if (e.has("flavors")) sidConfig.flavors = static_cast<std::uint8_t>(e["flavors"].number(255));
      const Krell::Corruption corruption =
          e.has("corrupt") ? readCorruption(e["corrupt"]) : Krell::Corruption::none;
      config->sidTableIs(sid, sidConfig, corruption);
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
      entries.push_back(
          {{"sid", sid.stringValue()}, {"endBehavior", c.endBehavior}, {"flavors", c.flavors}});
      return true;
   });
   return {{"sidTable", std::move(entries)},
           {"corruptionReports", table.corruptionCount() - reportsBefore},
           {"lastCorruption", table.lastCorruption()}};
}

}  // namespace velkshow
