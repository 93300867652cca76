// bridgingConfig: the VLANs with their member interfaces, and each interface's
// switching configuration.

#include "Bridging/Config.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readBridgingConfig(const JsonNode& n) {
   n.object({"vlanConfig", "switchIntfConfig"});
   auto config = Pindle::make<Bridging::Config>();
   if (n.has("vlanConfig")) {
      forEachElement(n["vlanConfig"], [&](const JsonNode& v) {
         v.object({"vlanId", "intfs"});
         v.require("vlanId");
         const Bridging::VlanId vlan = readVlanId(v["vlanId"]);
         if (config->vlanConfig(vlan)) v["vlanId"].fail("VLAN listed twice");
         auto vlanConfig = Pindle::make<Bridging::VlanConfig>(vlan);
         if (v.has("intfs")) {
            forEachElement(v["intfs"], [&](const JsonNode& i) {
               const Zonet::IntfId intf = readIntfId(i);
               if (vlanConfig->intf().contains(intf)) i.fail("interface listed twice");
               vlanConfig->intfIs(intf);
            });
         }
         config->vlanConfigIs(vlanConfig);
      });
   }
   if (n.has("switchIntfConfig")) {
      forEachElement(n["switchIntfConfig"], [&](const JsonNode& s) {
         s.object({"intf", "nativeVlan"});
         s.require("intf");
         const Zonet::IntfId intf = readIntfId(s["intf"]);
         if (config->switchIntfConfig(intf)) s["intf"].fail("interface listed twice");
         Bridging::SwitchIntfConfig c;
         if (s.has("nativeVlan")) c.nativeVlan = readVlanIdOrNone(s["nativeVlan"]).value();
         config->switchIntfConfigIs(intf, c);
      });
   }
   return config;
}

nlohmann::json showBridgingConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const Bridging::Config&>(object);
   nlohmann::json vlans = nlohmann::json::array();
   for (const auto& [vlan, vlanConfig] : config.vlanConfig()) {
      nlohmann::json intfs = nlohmann::json::array();
      for (const auto& [intf, port] : vlanConfig->intf()) intfs.push_back(intf.stringValue());
      vlans.push_back({{"vlanId", vlanConfig->vlanId().value()}, {"intfs", std::move(intfs)}});
   }
   nlohmann::json switchIntfs = nlohmann::json::array();
   for (const auto& [intf, c] : config.switchIntfConfig()) {
      switchIntfs.push_back({{"intf", intf.stringValue()}, {"nativeVlan", c.nativeVlan}});
   }
   return {{"vlanConfig", std::move(vlans)}, {"switchIntfConfig", std::move(switchIntfs)}};
}

}  // namespace velkshow
