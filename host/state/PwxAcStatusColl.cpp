// pwxAcStatusColl: the shared-memory table of each circuit's error reason per
// direction (0 ingress, 1 egress); an entry may carry a corruption mark.

#include "Hardware/VelkTunnel/PwxAcStatusColl.h"

#include "state/PseudowireValues.h"
#include "state/Values.h"

namespace velkshow {

using Hardware::VelkTunnel::PwxAcDirection;

// Fills a PwxAcStatusColl from the "status" list of a JSON node, and prints one through
// shownKrellTable. The key is the circuit together with the direction, so one circuit can have an
// ingress and an egress entry.
Pindle::Ptr<Pindle::Node> readPwxAcStatusColl(const JsonNode& n) {
   n.object({"status"});
   auto coll = Pindle::make<Hardware::VelkTunnel::PwxAcStatusColl>();
   if (!n.has("status")) return coll;
   forEachElement(n["status"], [&](const JsonNode& e) {
      e.object({"ac", "direction", "reason", "corrupt"});
      e.require("ac");
      e.require("direction");
      Hardware::VelkTunnel::PwxAcStatusInfo info;
      info.key.ac = readIntfEncap(e["ac"]);
      info.key.direction = static_cast<std::uint8_t>(e["direction"].number(1));
      // The reason is bounded to a byte and cast without a comparison with the named reasons, so a
      // number without a name can be given too. An absent reason keeps the default of
      // PwxAcStatusInfo.
      if (e.has("reason"))
         info.errorReason =
             static_cast<Hardware::VelkTunnel::PwxAcErrorReason>(e["reason"].number(0xff));
      coll->status().entryIs(info.key, info, readCorruptionMark(e));
   });
   return coll;
}

nlohmann::json showPwxAcStatusColl(const Pindle::Node& object) {
   const auto& coll = dynamic_cast<const Hardware::VelkTunnel::PwxAcStatusColl&>(object);
   return shownKrellTable(coll.status(), [](const Hardware::VelkTunnel::PwxAcStatusInfo& s) {
      // The reason is cast to unsigned so that it prints as the number the reader takes.
      return nlohmann::json{{"ac", shownIntfEncap(s.key.ac)},
                            {"direction", s.key.direction},
                            {"reason", static_cast<unsigned>(s.errorReason)}};
   });
}

}  // namespace velkshow
