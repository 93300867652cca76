// subIntfOutLifStatus: the global out-LIF of each sub-interface.

#include "Hardware/Velk/SubIntfOutLifStatus.h"

#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Fills the status from a list of pairs; without the list, the status is returned empty and not
// null.
Pindle::Ptr<Pindle::Node> readSubIntfOutLifStatus(const JsonNode& n) {
   n.object({"globalOutLifIndex"});
   auto status = Pindle::make<Hardware::Velk::SubIntfOutLifStatus>();
   if (!n.has("globalOutLifIndex")) return status;
   forEachElement(n["globalOutLifIndex"], [&](const JsonNode& e) {
      e.object({"intf", "outLif"});
      e.require("intf");
      e.require("outLif");
      const Zonet::IntfId intf = readSubIntfId(e["intf"]);
      // The lookup has to come before the store below, which would otherwise make the entry find
      // itself.
      if (status->globalOutLifIndex(intf)) e["intf"].fail("sub-interface listed twice");
      // The limit given to number matches the 32-bit target, so the cast cannot drop bits.
      status->globalOutLifIndexIs(intf, static_cast<std::uint32_t>(e["outLif"].number(0xffffffff)));
   });
   return status;
}

// Rows come in the order the collection is walked, under the keys the reader takes. An object of
// another type raises std::bad_cast.
nlohmann::json showSubIntfOutLifStatus(const Pindle::Node& object) {
   const auto& status = dynamic_cast<const Hardware::Velk::SubIntfOutLifStatus&>(object);
   nlohmann::json entries = nlohmann::json::array();
   for (const auto& [intf, outLif] : status.globalOutLifIndex()) {
      entries.push_back({{"intf", intf.stringValue()}, {"outLif", outLif}});
   }
   return {{"globalOutLifIndex", std::move(entries)}};
}

}  // namespace velkshow
