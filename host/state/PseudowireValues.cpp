/*
 * Converts an attachment circuit between JSON and Omba::IntfEncap and reads the corruption mark of
 * shared-memory entries. Reading starts from a default encapsulation and overwrites the tag fields
 * whose keys are present. Showing starts from the tags and adds the interface to the same object.
 */
#include "state/PseudowireValues.h"

#include "state/Shown.h"
#include "state/Values.h"

namespace velkshow {

Omba::IntfEncap readIntfEncap(const JsonNode& n) {
   n.object({"intf", "outerVid", "outerTpid", "innerVid", "innerTpid"});
   n.require("intf");
   Omba::IntfEncap ac;
   ac.intfId = readIntfId(n["intf"]);
   // A reference into ac, so the two helpers below write straight into the result.
   Omba::VlanTagEncap& e = ac.vlanTagEncap;
   const auto vid = [&](std::string_view key, std::uint16_t& field) {
      // The limit is inclusive: vidUntagged itself is accepted, the next number isn't.
      if (n.has(key))
         field = static_cast<std::uint16_t>(n[key].number(Omba::VlanTagEncap::vidUntagged));
   };
   const auto tpid = [&](std::string_view key, Bridging::VlanTpid& field) {
      if (n.has(key)) field = static_cast<Bridging::VlanTpid>(n[key].number(0xffff));
   };
   vid("outerVid", e.outerVid);
   tpid("outerTpid", e.outerTpid);
   vid("innerVid", e.innerVid);
   tpid("innerTpid", e.innerTpid);
   return ac;
}

nlohmann::json shownIntfEncap(const Omba::IntfEncap& ac) {
   nlohmann::json shown = shownVlanTagEncap(ac.vlanTagEncap);
   shown["intf"] = ac.intfId.stringValue();
   return shown;
}

Krell::Corruption readCorruptionMark(const JsonNode& entry) {
   if (!entry.has("corrupt")) return Krell::Corruption::none;
   const JsonNode n = entry["corrupt"];
   const std::string s = n.string();
   if (s == "value") return Krell::Corruption::value;
   if (s == "link") return Krell::Corruption::link;
   n.fail("expected \"value\" or \"link\"");
}

}  // namespace velkshow
