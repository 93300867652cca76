// vrfToRifIndexMapConfig: the RIF index of each VRF, in file order.

#include "Hardware/Velk/VrfToRifIndexMapConfig.h"

#include <cstdint>

#include "state/JsonNode.h"
#include "state/VrfName.h"

namespace velkshow {

// Without "vrfToRifIndexMap" the map stays empty. An entry needs both its name and its index.
Pindle::Ptr<Pindle::Node> readVrfToRifIndexMapConfig(const JsonNode& n) {
   n.object({"vrfToRifIndexMap"});
   auto config = Pindle::make<Hardware::Velk::VrfToRifIndexMapConfig>();
   if (!n.has("vrfToRifIndexMap")) return config;
   const JsonNode list = n["vrfToRifIndexMap"];
   for (std::size_t i = 0, count = list.array(); i < count; ++i) {
      const JsonNode e = list.at(i);
      e.object({"name", "rifIndex"});
      e.require("name");
      e.require("rifIndex");
      // The length check in readVrfName runs before the lookup, so an overlong name is reported
      // for its length and never reaches the map.
      const L3::VrfName name = readVrfName(e["name"]);
      // Just the names have to be unique. Two VRFs with the same RIF index are accepted here.
      if (config->vrfToRifIndexMap().get(name)) e["name"].fail("VRF listed twice");
      config->vrfToRifIndexMapIs(name, static_cast<std::uint16_t>(e["rifIndex"].number(0xffff)));
   }
   return config;
}

// Entries are printed in the order in which the map iterates, with the keys that the reader takes.
nlohmann::json showVrfToRifIndexMapConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const Hardware::Velk::VrfToRifIndexMapConfig&>(object);
   nlohmann::json list = nlohmann::json::array();
   for (const auto& [name, rif] : config.vrfToRifIndexMap()) {
      list.push_back({{"name", name}, {"rifIndex", rif}});
   }
   return {{"vrfToRifIndexMap", std::move(list)}};
}

}  // namespace velkshow
