// evpnStatus: the VLANs EVPN serves, each with its dot1q tag.

#include "Evpn/EvpnStatus.h"

#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Being listed is what marks a VLAN as served, so an entry needs only "vlan".
Pindle::Ptr<Pindle::Node> readEvpnStatus(const JsonNode& n) {
   n.object({"vlanToDot1q"});
   auto status = Pindle::make<Evpn::EvpnStatus>();
   if (!n.has("vlanToDot1q")) return status;
   forEachElement(n["vlanToDot1q"], [&](const JsonNode& e) {
      e.object({"vlan", "dot1q"});
      e.require("vlan");
      const Bridging::VlanId vlan = readVlanId(e["vlan"]);
      if (status->vlanToDot1q().contains(vlan)) e["vlan"].fail("VLAN listed twice");
      // Without a tag the VLAN is stored all the same, with a default VlanIdOrNone. Tags are not
      // checked for repeats.
      const Bridging::VlanIdOrNone dot1q =
          e.has("dot1q") ? readVlanIdOrNone(e["dot1q"]) : Bridging::VlanIdOrNone();
      status->vlanToDot1qIs(vlan, dot1q);
   });
   return status;
}

// Shows "dot1q" for each VLAN, also where the file left it out; it is then the value of a default
// VlanIdOrNone.
nlohmann::json showEvpnStatus(const Pindle::Node& object) {
   const auto& status = dynamic_cast<const Evpn::EvpnStatus&>(object);
   nlohmann::json vlans = nlohmann::json::array();
   for (const auto& [vlan, dot1q] : status.vlanToDot1q()) {
      vlans.push_back({{"vlan", vlan.value()}, {"dot1q", dot1q.value()}});
   }
   return {{"vlanToDot1q", std::move(vlans)}};
}

}  // namespace velkshow
