// vlanToVniMapConfig: the VNI configured for each extended VLAN.

#include "Hardware/Velk/VlanToVniMapConfig.h"

#include <cstdint>

#include "state/JsonNode.h"

namespace velkshow {

// A missing "config" key means that no VLAN has a VNI and is not an error.
Pindle::Ptr<Pindle::Node> readVlanToVniMapConfig(const JsonNode& n) {
   n.object({"config"});
   auto config = Pindle::make<Hardware::Velk::VlanToVniMapConfig>();
   if (!n.has("config")) return config;
   const JsonNode list = n["config"];
   for (std::size_t i = 0, count = list.array(); i < count; ++i) {
      const JsonNode e = list.at(i);
      e.object({"vlan", "vni"});
      e.require("vlan");
      e.require("vni");
      // The extended id takes the whole 16-bit range and does not go through readVlanId. A value
      // such as 5000 is accepted here, and 65536 is the first to fail.
      const Bridging::ExtendedVlanId vlan{static_cast<std::uint16_t>(e["vlan"].number(0xffff))};
      const auto vni = static_cast<std::uint32_t>(e["vni"].number(0xffffffff));
      // A second VNI for a VLAN is an error at its "vlan" node, so the result never depends on
      // which of two entries comes last.
      if (config->config(vlan)) e["vlan"].fail("VLAN configured twice");
      config->configIs(vlan, {vni});
   }
   return config;
}

// The VLAN is written as its raw 16-bit number, the form that the reader expects.
nlohmann::json showVlanToVniMapConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const Hardware::Velk::VlanToVniMapConfig&>(object);
   nlohmann::json list = nlohmann::json::array();
   for (const auto& [vlan, entry] : config.config()) {
      list.push_back({{"vlan", vlan.value}, {"vni", entry.vni}});
   }
   return {{"config", std::move(list)}};
}

}  // namespace velkshow
