// serviceIntfFwdInfo: the forwarding VLAN (the VSI) of each service
// interface, kept as given: the views check its range when they use it.

#include "Omba/ServiceIntfFwdInfoColl.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readServiceIntfFwdInfo(const JsonNode& n) {
   n.object({"fwdInfo"});
   auto coll = Pindle::make<Omba::ServiceIntfFwdInfoColl>();
   if (!n.has("fwdInfo")) return coll;
   forEachElement(n["fwdInfo"], [&](const JsonNode& e) {
      e.object({"intf", "vlanId"});
      e.require("intf");
      e.require("vlanId");
      coll->fwdInfoIs(
          {readIntfId(e["intf"]), static_cast<std::uint16_t>(e["vlanId"].number(0xffff))});
   });
   return coll;
}

nlohmann::json showServiceIntfFwdInfo(const Pindle::Node& object) {
   const auto& coll = dynamic_cast<const Omba::ServiceIntfFwdInfoColl&>(object);
   nlohmann::json entries = nlohmann::json::array();
   for (const auto& [intf, info] : coll.fwdInfo())
      entries.push_back({{"intf", intf.stringValue()}, {"vlanId", info.vlanId}});
   return {{"fwdInfo", std::move(entries)}};
}

}  // namespace velkshow
