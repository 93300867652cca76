// evecStatus: the programmed egress VLAN-editing entries by (FAP mode, EVE
// profile, tag format).

#include "Hardware/VelkTunnel/EvecStatus.h"

#include "state/EvecFormatValue.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Without "entry" the status has no entries. Within an entry all four keys are required, though
// evecFormat may be {}, which reads as all zeros.
Pindle::Ptr<Pindle::Node> readEvecStatus(const JsonNode& n) {
   n.object({"entry"});
   auto status = Pindle::make<Hardware::VelkTunnel::EvecStatus>();
   if (!n.has("entry")) return status;
   forEachElement(n["entry"], [&](const JsonNode& e) {
      e.object({"mode", "profile", "tagFormat", "evecFormat"});
      for (const char* key : {"mode", "profile", "tagFormat", "evecFormat"}) e.require(key);
      const Hardware::VelkTunnel::EvecKey key{
          static_cast<Hardware::VelkTunnel::EvecFapMode>(e["mode"].number(0xff)),
          Hardware::Velk::EveProfile{static_cast<std::uint32_t>(e["profile"].number(0xffffffff))},
          static_cast<Hardware::Velk::VlanTagFormat>(e["tagFormat"].number(0xff))};
      // An entry repeats another only when all three parts match: (0, 1, 2) and (0, 1, 3) are two
      // entries. No single key is at fault, so the failure is reported on the whole entry.
      if (status->entry().contains(key)) e.fail("mode, profile and tag format listed twice");
      status->entryIs(key, {readEvecFormat(e["evecFormat"])});
   });
   return status;
}

// Flattens each key into its three parts beside the format; mode and profile are cast to plain
// numbers.
nlohmann::json showEvecStatus(const Pindle::Node& object) {
   const auto& status = dynamic_cast<const Hardware::VelkTunnel::EvecStatus&>(object);
   nlohmann::json entries = nlohmann::json::array();
   for (const auto& [key, entry] : status.entry()) {
      entries.push_back({{"mode", static_cast<unsigned>(key.mode)},
                         {"profile", static_cast<std::uint32_t>(key.profile)},
                         {"tagFormat", key.tagFormat},
                         {"evecFormat", shownEvecFormat(entry.evecFormat)}});
   }
   return {{"entry", std::move(entries)}};
}

}  // namespace velkshow
