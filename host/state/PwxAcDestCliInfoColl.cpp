// pwxAcDestCliInfoColl: the shared-memory table of each circuit's global
// out-LIF, destination and validity flag; an entry may carry a corruption mark.

#include "Hardware/VelkTunnel/PwxAcDestCliInfoColl.h"

#include "state/PseudowireValues.h"
#include "state/Values.h"

namespace velkshow {

// Fills a PwxAcDestCliInfoColl from the "info" list of a JSON node, and prints one through
// shownKrellTable. Of the fields of an entry only the circuit is required; the others keep the
// defaults of PwxAcDestCliInfo.
Pindle::Ptr<Pindle::Node> readPwxAcDestCliInfoColl(const JsonNode& n) {
   n.object({"info"});
   auto coll = Pindle::make<Hardware::VelkTunnel::PwxAcDestCliInfoColl>();
   if (!n.has("info")) return coll;
   forEachElement(n["info"], [&](const JsonNode& e) {
      e.object({"ac", "globalOutlif", "destination", "valid", "corrupt"});
      e.require("ac");
      Hardware::VelkTunnel::PwxAcDestCliInfo info;
      info.ac = readIntfEncap(e["ac"]);
      if (e.has("globalOutlif"))
         info.globalOutlif = static_cast<std::uint32_t>(e["globalOutlif"].number(0xffffffff));
      // ~0ull is the largest 64-bit value, so this bound leaves the full width of the destination
      // open.
      if (e.has("destination")) info.destination = e["destination"].number(~0ull);
      if (e.has("valid")) info.valid = static_cast<std::uint8_t>(e["valid"].number(0xff));
      // The circuit is both the key and a field of the record, so info.ac must be set before this
      // call.
      coll->info().entryIs(info.ac, info, readCorruptionMark(e));
   });
   return coll;
}

nlohmann::json showPwxAcDestCliInfoColl(const Pindle::Node& object) {
   const auto& coll = dynamic_cast<const Hardware::VelkTunnel::PwxAcDestCliInfoColl&>(object);
   return shownKrellTable(coll.info(), [](const Hardware::VelkTunnel::PwxAcDestCliInfo& i) {
      return nlohmann::json{{"ac", shownIntfEncap(i.ac)},
                            {"globalOutlif", i.globalOutlif},
                            {"destination", i.destination},
                            {"valid", i.valid}};
   });
}

}  // namespace velkshow
