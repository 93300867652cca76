// subIntfStatusDir: each sub-interface's operational state and forwarding model.

#include "Interface/SubIntfStatusDir.h"

#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Builds each status completely and only then adds it to the directory, so a value that fails on
// the way never leaves a partly set entry there.
Pindle::Ptr<Pindle::Node> readSubIntfStatusDir(const JsonNode& n) {
   n.object({"intfStatus"});
   auto dir = Pindle::make<Interface::SubIntfStatusDir>();
   if (!n.has("intfStatus")) return dir;
   forEachElement(n["intfStatus"], [&](const JsonNode& s) {
      s.object({"intf", "operStatus", "forwardingModel"});
      s.require("intf");
      const Zonet::IntfId intf = readSubIntfId(s["intf"]);
      if (dir->intfStatus(intf)) s["intf"].fail("sub-interface listed twice");
      // The status carries its own interface id, which is why intfStatusIs below needs no separate
      // key.
      auto status = Pindle::make<Interface::SubIntfStatus>(intf);
      if (s.has("operStatus")) {
         // The number is checked for its 32-bit range only, not against the named states.
         status->operStatusIs(
             static_cast<Interface::IntfOperStatus>(s["operStatus"].number(0xffffffff)));
      }
      if (s.has("forwardingModel")) {
         // Limited to 255, a narrower range than operStatus has; again no check against the named
         // models is made.
         status->forwardingModelIs(
             static_cast<Interface::IntfForwardingModel>(s["forwardingModel"].number(255)));
      }
      dir->intfStatusIs(status);
   });
   return dir;
}

// Each status is shown with both fields, whether the file gave them or they are defaults.
nlohmann::json showSubIntfStatusDir(const Pindle::Node& object) {
   const auto& dir = dynamic_cast<const Interface::SubIntfStatusDir&>(object);
   nlohmann::json statuses = nlohmann::json::array();
   for (const auto& [intf, status] : dir.intfStatus()) {
      statuses.push_back({{"intf", intf.stringValue()},
                          {"operStatus", status->operStatus()},
                          {"forwardingModel", status->forwardingModel()}});
   }
   return {{"intfStatus", std::move(statuses)}};
}

}  // namespace velkshow
