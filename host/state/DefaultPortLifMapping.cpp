// defaultPortLifMapping: the in-LIF index of each port map's default LIF.

#include "Hardware/VelkTunnel/DefaultPortLifMapping.h"

#include "state/JsonNode.h"
#include "state/Shown.h"
#include "state/Values.h"

namespace velkshow {

// Without "lifIndex" the result is a mapping with no entries, not null.
Pindle::Ptr<Pindle::Node> readDefaultPortLifMapping(const JsonNode& n) {
   n.object({"lifIndex"});
   auto mapping =
       Pindle::make<Hardware::VelkTunnel::DefaultPortLifMapping>("defaultPortLifMapping");
   if (!n.has("lifIndex")) return mapping;
   forEachElement(n["lifIndex"], [&](const JsonNode& e) {
      e.object({"portMap", "index"});
      e.require("portMap");
      e.require("index");
      const Hardware::Velk::PortMap map = readPortMap(e["portMap"]);
      // Only the port map has to be unique; two port maps may give the same index. The check comes
      // before the insertion, which would otherwise meet an existing entry.
      if (mapping->lifIndex(map)) e["portMap"].fail("port map listed twice");
      mapping->lifIndexIs(map, {static_cast<std::uint32_t>(e["index"].number(0xffffffff))});
   });
   return mapping;
}

// Gives one entry per mapped port map, written by shownPortMap; a mapping with no entries shows an
// empty list.
nlohmann::json showDefaultPortLifMapping(const Pindle::Node& object) {
   const auto& mapping = dynamic_cast<const Hardware::VelkTunnel::DefaultPortLifMapping&>(object);
   nlohmann::json entries = nlohmann::json::array();
   for (const auto& [map, lif] : mapping.lifIndex()) {
      entries.push_back({{"portMap", shownPortMap(map)}, {"index", lif.index}});
   }
   return {{"lifIndex", std::move(entries)}};
}

}  // namespace velkshow
