// intfEncapServiceIntf: the service interface of each attachment circuit.

#include "Omba/IntfEncapServiceIntfColl.h"
#include "state/PseudowireValues.h"
#include "state/Values.h"

namespace velkshow {

Pindle::Ptr<Pindle::Node> readIntfEncapServiceIntf(const JsonNode& n) {
   n.object({"serviceIntf"});
   auto coll = Pindle::make<Omba::IntfEncapServiceIntfColl>();
   if (!n.has("serviceIntf")) return coll;
   forEachElement(n["serviceIntf"], [&](const JsonNode& e) {
      e.object({"ac", "intf"});
      // Both keys are checked before the reads below because indexing a JsonNode needs the member
      // to exist; a missing one is reported at the entry's own path.
      e.require("ac");
      e.require("intf");
      coll->serviceIntfIs(readIntfEncap(e["ac"]), readIntfId(e["intf"]));
   });
   return coll;
}

nlohmann::json showIntfEncapServiceIntf(const Pindle::Node& object) {
   const auto& coll = dynamic_cast<const Omba::IntfEncapServiceIntfColl&>(object);
   nlohmann::json entries = nlohmann::json::array();
   for (const auto& [ac, intf] : coll.serviceIntf())
      entries.push_back({{"ac", shownIntfEncap(ac)}, {"intf", intf.stringValue()}});
   // nlohmann::json turns a braced list of string-first pairs into an object, so the outer braces
   // yield one object holding the array.
   return {{"serviceIntf", std::move(entries)}};
}

}  // namespace velkshow
