// inLifFeatureRequestInputDir: the in-LIF feature request directories, each
// {"name", "requests": [{"intf", "systemTcamId", "feature"}]} with the feature
// an InLIF feature name or number.

#include <string>

#include "Hardware/VelkTunnel/InLifFeatureRequestDir.h"
#include "Vorn/Dir.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Builds a general directory whose entries are request directories by name. A directory without
// "requests" is still entered, with none in it.
Pindle::Ptr<Pindle::Node> readInLifFeatureRequestInputDir(const JsonNode& n) {
   n.object({"dirs"});
   auto input = Pindle::make<Vorn::Dir>();
   if (!n.has("dirs")) return input;
   forEachElement(n["dirs"], [&](const JsonNode& d) {
      d.object({"name", "requests"});
      d.require("name");
      const std::string name = d["name"].string();
      if (input->entry(name)) d["name"].fail("directory listed twice");
      auto dir = Pindle::make<Hardware::VelkTunnel::InLifFeatureRequestDir>();
      if (d.has("requests")) {
         forEachElement(d["requests"], [&](const JsonNode& r) {
            r.object({"intf", "systemTcamId", "feature"});
            for (const char* key : {"intf", "systemTcamId", "feature"}) r.require(key);
            const JsonNode f = r["feature"];
            // A number is turned into its decimal text, 12 into "12", so that one lookup serves
            // names and numbers alike. The lookup gives an empty result for a feature it does not
            // know.
            const auto feature = VelkTcam::inLifFeatureTypeFromString(
                f.value().is_number() ? std::to_string(f.number(0xff)) : f.string());
            if (!feature) f.fail("expected an InLIF feature name or a number up to 255");
            // Positional: interface, TCAM id, feature. Repeated requests are not looked for here.
            dir->requestIs(
                {readIntfId(r["intf"]),
                 static_cast<Hardware::Velk::SystemTcamId>(r["systemTcamId"].number(0xffff)),
                 *feature});
         });
      }
      input->entryIs(name, dir);
   });
   return input;
}

nlohmann::json showInLifFeatureRequestInputDir(const Pindle::Node& object) {
   const auto& input = dynamic_cast<const Vorn::Dir&>(object);
   nlohmann::json dirs = nlohmann::json::array();
   for (const auto& [name, entity] : input.entries()) {
      // Vorn::Dir can hold entries of other types, so each is cast before use, and one that is not
      // a request directory is left out of the output.
      const auto dir =
          Pindle::dynamicCast<const Hardware::VelkTunnel::InLifFeatureRequestDir>(entity);
      if (!dir) continue;
      nlohmann::json requests = nlohmann::json::array();
      // The fields are taken from the request itself, not from its key. The feature is shown as
      // text, even where the file gave a number.
      for (const auto& [key, r] : dir->request()) {
         requests.push_back({{"intf", r.intfId.stringValue()},
                             {"systemTcamId", r.systemTcamId},
                             {"feature", VelkTcam::stringValue(r.featureType)}});
      }
      dirs.push_back({{"name", name}, {"requests", std::move(requests)}});
   }
   return {{"dirs", std::move(dirs)}};
}

}  // namespace velkshow
