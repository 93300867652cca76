// vtiStatusDir: each VXLAN tunnel interface's VLAN-to-VNI map.

#include "Vxlan/VtiStatusDir.h"

#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Builds one status per interface and hangs it in the directory. A missing "vtiStatus" gives an
// empty directory.
Pindle::Ptr<Pindle::Node> readVtiStatusDir(const JsonNode& n) {
   n.object({"vtiStatus"});
   auto dir = Pindle::make<Vxlan::VtiStatusDir>();
   if (!n.has("vtiStatus")) return dir;
   forEachElement(n["vtiStatus"], [&](const JsonNode& s) {
      s.object({"intf", "vlanToVniMap"});
      s.require("intf");
      const Zonet::IntfId intf = readIntfId(s["intf"]);
      if (dir->vtiStatus(intf)) s["intf"].fail("interface listed twice");
      // Each interface gets its own new status, so the VLAN check below works within one
      // interface: VLAN 10 may appear under two interfaces, but not twice under one.
      auto status = Pindle::make<Vxlan::VtiStatus>();
      if (s.has("vlanToVniMap")) {
         forEachElement(s["vlanToVniMap"], [&](const JsonNode& m) {
            m.object({"vlan", "vni"});
            m.require("vlan");
            m.require("vni");
            const Bridging::VlanId vlan = readVlanId(m["vlan"]);
            if (status->vlanToVniMap(vlan)) m["vlan"].fail("VLAN listed twice");
            status->vlanToVniMapIs(vlan, {static_cast<std::uint32_t>(m["vni"].number(0xffffffff))});
         });
      }
      // Runs whether or not a map was given. An interface without "vlanToVniMap" is still
      // recorded, with an empty map, and is shown with an empty list.
      dir->vtiStatusIs(intf, status);
   });
   return dir;
}

// The inner list is built completely before it is moved into its interface's object, so no later
// step may use it.
nlohmann::json showVtiStatusDir(const Pindle::Node& object) {
   const auto& dir = dynamic_cast<const Vxlan::VtiStatusDir&>(object);
   nlohmann::json statuses = nlohmann::json::array();
   for (const auto& [intf, status] : dir.vtiStatus()) {
      nlohmann::json map = nlohmann::json::array();
      for (const auto& [vlan, pair] : status->vlanToVniMap()) {
         map.push_back({{"vlan", vlan.value()}, {"vni", pair.vni}});
      }
      statuses.push_back({{"intf", intf.stringValue()}, {"vlanToVniMap", std::move(map)}});
   }
   return {{"vtiStatus", std::move(statuses)}};
}

}  // namespace velkshow
