// globalTpidProfileConfig: the registered TPIDs with their indexes.

#include "Hardware/Velk/GlobalTpidProfileConfig.h"

#include <cstdint>

#include "state/JsonNode.h"

namespace velkshow {

// Both keys of an entry are required. Only the TPID has to be unique; a repeated index is not
// looked for.
Pindle::Ptr<Pindle::Node> readGlobalTpidProfileConfig(const JsonNode& n) {
   n.object({"tpidInfo"});
   auto config = Pindle::make<Hardware::Velk::GlobalTpidProfileConfig>();
   if (!n.has("tpidInfo")) return config;
   const JsonNode list = n["tpidInfo"];
   for (std::size_t i = 0, count = list.array(); i < count; ++i) {
      const JsonNode e = list.at(i);
      e.object({"tpid", "index"});
      e.require("tpid");
      e.require("index");
      const auto tpid = static_cast<std::uint16_t>(e["tpid"].number(0xffff));
      const auto index = static_cast<std::uint8_t>(e["index"].number(255));
      if (config->tpidInfo(tpid)) e["tpid"].fail("TPID registered twice");
      // The TPID is stored in the entry as well as being its key, and the two must agree:
      // showGlobalTpidProfileConfig prints the one in the entry.
      config->tpidInfoIs(tpid, {tpid, index});
   }
   return config;
}

nlohmann::json showGlobalTpidProfileConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const Hardware::Velk::GlobalTpidProfileConfig&>(object);
   nlohmann::json list = nlohmann::json::array();
   for (const auto& [tpid, info] : config.tpidInfo()) {
      // JSON numbers are decimal, so TPID 0x8100 shows as 33024.
      list.push_back({{"tpid", info.tpid}, {"index", info.index}});
   }
   return {{"tpidInfo", std::move(list)}};
}

}  // namespace velkshow
