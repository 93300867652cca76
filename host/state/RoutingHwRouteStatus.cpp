// routingHwRouteStatus: the hardware VRF id of each VRF, in file order, and
// the prefix-length remainder of the exact-match tunnel keys.

#include <cstdint>

#include "Routing/Hardware/RouteStatus.h"
#include "state/JsonNode.h"
#include "state/VrfName.h"

namespace velkshow {

// Fills a RouteStatus from a JSON node and prints it back under the same two keys. Both keys are
// optional, and a VRF may be named once.
Pindle::Ptr<Pindle::Node> readRoutingHwRouteStatus(const JsonNode& n) {
   n.object({"vrfStatus", "nonNibbleAlignedRemPrefixLength"});
   auto status = Pindle::make<Routing::Hardware::RouteStatus>();
   // This comes before the early return below, so that a node without "vrfStatus" still has its
   // remainder stored.
   if (n.has("nonNibbleAlignedRemPrefixLength")) {
      status->nonNibbleAlignedRemPrefixLengthIs(
          static_cast<std::uint32_t>(n["nonNibbleAlignedRemPrefixLength"].number(0xffffffff)));
   }
   if (!n.has("vrfStatus")) return status;
   const JsonNode list = n["vrfStatus"];
   for (std::size_t i = 0, count = list.array(); i < count; ++i) {
      const JsonNode e = list.at(i);
      e.object({"name", "vrfId"});
      e.require("name");
      e.require("vrfId");
      const L3::VrfName name = readVrfName(e["name"]);
      // The lookup has to precede vrfStatusIs, which stores under the same name; afterwards each
      // VRF would be reported as a duplicate of itself.
      if (status->vrfStatus().get(name)) e["name"].fail("VRF listed twice");
      status->vrfStatusIs(name, {static_cast<std::uint32_t>(e["vrfId"].number(0xffffffff))});
   }
   return status;
}

nlohmann::json showRoutingHwRouteStatus(const Pindle::Node& object) {
   const auto& status = dynamic_cast<const Routing::Hardware::RouteStatus&>(object);
   nlohmann::json list = nlohmann::json::array();
   for (const auto& [name, vrf] : status.vrfStatus()) {
      list.push_back({{"name", name}, {"vrfId", vrf.vrfId}});
   }
   // Each inner pair starts with a string, which makes nlohmann build an object here and not an
   // array of arrays.
   return {{"vrfStatus", std::move(list)},
           {"nonNibbleAlignedRemPrefixLength", status.nonNibbleAlignedRemPrefixLength()}};
}

}  // namespace velkshow
