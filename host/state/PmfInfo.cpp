// pmfInfo: the PMF information directory; of it the ISEM label layout of each
// FAP, {"isemLayouts": [{"fap", "labels": [{"feature", "qualifier", "offset",
// "width"}]}]}, and the InLIF layout of each system TCAM id, {"inLifLayouts":
// [{"systemTcamId", "qualifiers": [{"feature", "qualifier", "offset", "width"}]}]}
// with the feature an InLIF feature name or number.

#include <string>

#include "VelkTcam/ISemData.h"
#include "VelkTcam/InLifData.h"
#include "Vorn/Dir.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

namespace {

// One row serves both directions: readFeature() looks up by name and featureName() by enumerator,
// so a new feature needs a row in the table below to be read or shown.
struct FeatureName {
   const char* name;
   VelkTcam::ISemFeatureType feature;
};

constexpr FeatureName featureNames[] = {
    {"Qos", VelkTcam::ISemFeatureType::qos},
    {"Pbr", VelkTcam::ISemFeatureType::pbr},
    {"V4", VelkTcam::ISemFeatureType::v4},
    {"V6", VelkTcam::ISemFeatureType::v6},
    {"V6Egress", VelkTcam::ISemFeatureType::v6Egress},
    {"Flowspec", VelkTcam::ISemFeatureType::flowspec},
};

VelkTcam::ISemFeatureType readFeature(const JsonNode& n) {
   const std::string name = n.string();
   for (const FeatureName& f : featureNames) {
      if (name == f.name) return f.feature;
   }
   // The list of names is written out by hand and must follow featureNames when a row is added.
   n.fail("expected one of Qos, Pbr, V4, V6, V6Egress, Flowspec");
}

const char* featureName(VelkTcam::ISemFeatureType feature) {
   for (const FeatureName& f : featureNames) {
      if (feature == f.feature) return f.name;
   }
   return "";
}

// Builds the qualifier info for an InLIF entry. It checks the four required keys itself, while the
// caller has already limited the allowed ones; the offset must fit 16 bits and the width is at
// most 32.
VelkTcam::TcamShareQualInfo::PtrConst readQualifier(const JsonNode& q) {
   for (const char* key : {"feature", "qualifier", "offset", "width"}) q.require(key);
   VelkTcam::TcamQualifier qualifier = 0;
   // The result arrives through the second argument; the return value says whether the short name
   // was known.
   if (!VelkTcam::TcamQualifierName::tcamShareQualFromShortName(q["qualifier"].string(),
                                                                qualifier)) {
      q["qualifier"].fail("expected a qualifier short name");
   }
   return Pindle::make<VelkTcam::TcamShareQualInfo>(
       qualifier, static_cast<std::uint16_t>(q["offset"].number(0xffff)),
       static_cast<std::uint16_t>(q["width"].number(32)));
}

// Builds the complete collection first and enters it in the directory last, so a failure in an
// entry leaves the directory without it.
void readInLifLayouts(const JsonNode& n, Vorn::Dir& dir) {
   auto layouts = Pindle::make<VelkTcam::InLifLayouts>();
   forEachElement(n, [&](const JsonNode& l) {
      l.object({"systemTcamId", "qualifiers"});
      l.require("systemTcamId");
      const auto tcam = static_cast<Hardware::Velk::SystemTcamId>(l["systemTcamId"].number(0xffff));
      if (layouts->layout().count(tcam)) l["systemTcamId"].fail("TCAM listed twice");
      VelkTcam::InLifData::Layout layout;
      // A TCAM without "qualifiers" is still recorded, with an empty layout.
      if (l.has("qualifiers")) {
         forEachElement(l["qualifiers"], [&](const JsonNode& q) {
            q.object({"feature", "qualifier", "offset", "width"});
            const JsonNode f = q["feature"];
            // A JSON number is range-checked and turned into decimal text so that names and
            // numbers share one lookup: 12 becomes "12".
            const auto feature = VelkTcam::inLifFeatureTypeFromString(
                f.value().is_number() ? std::to_string(f.number(0xff)) : f.string());
            if (!feature) f.fail("expected an InLIF feature name or a number up to 255");
            // The check uses the resolved feature, so a name and a number that mean the same
            // feature clash here.
            if (layout.count(*feature)) f.fail("feature listed twice");
            layout[*feature] = readQualifier(q);
         });
      }
      layouts->layoutIs(tcam, std::move(layout));
   });
   dir.entryIs(VelkTcam::InLifLayouts::inLifLayoutsName, layouts);
}

}  // namespace

// Fills the directory with up to two collections. Each is entered when its key is present, even
// with an empty list, so showPmfInfo() can tell an empty section from an absent one.
Pindle::Ptr<Pindle::Node> readPmfInfo(const JsonNode& n) {
   n.object({"isemLayouts", "inLifLayouts"});
   auto dir = Pindle::make<Vorn::Dir>();
   // This comes first because the function returns early when "isemLayouts" is absent.
   if (n.has("inLifLayouts")) readInLifLayouts(n["inLifLayouts"], *dir);
   if (!n.has("isemLayouts")) return dir;
   auto layouts = Pindle::make<VelkTcam::ISemLayouts>();
   forEachElement(n["isemLayouts"], [&](const JsonNode& l) {
      l.object({"fap", "labels"});
      l.require("fap");
      const auto fap = static_cast<Hardware::Velk::FapId>(l["fap"].number(0x7ff));
      if (layouts->layout().count(fap)) l["fap"].fail("FAP listed twice");
      VelkTcam::ISemData::Layout layout;
      if (l.has("labels")) {
         forEachElement(l["labels"], [&](const JsonNode& label) {
            label.object({"feature", "qualifier", "offset", "width"});
            for (const char* key : {"feature", "qualifier", "offset", "width"}) label.require(key);
            const VelkTcam::ISemFeatureType feature = readFeature(label["feature"]);
            if (layout.count(feature)) label["feature"].fail("feature listed twice");
            VelkTcam::TcamQualifier qualifier = 0;
            if (!VelkTcam::TcamQualifierName::tcamShareQualFromShortName(
                    label["qualifier"].string(), qualifier)) {
               label["qualifier"].fail(
                   "expected a qualifier name: QosLbl, PbrLbl, V4Lbl, V6Lbl, V6EgLbl, FlowLbl, "
                   "UserLbl0 or UserLbl1");
            }
            // The ISEM limits are tighter than those in readQualifier(): an offset up to 63 and a
            // width up to 16, against 65535 and 32.
            layout[feature] = Pindle::make<VelkTcam::TcamShareQualInfo>(
                qualifier, static_cast<std::uint16_t>(label["offset"].number(63)),
                static_cast<std::uint16_t>(label["width"].number(16)));
         });
      }
      // Moved rather than copied; the layout is local to this entry and isn't used again.
      layouts->layoutIs(fap, std::move(layout));
   });
   dir->entryIs(VelkTcam::ISemLayouts::isemLayoutsName, layouts);
   return dir;
}

nlohmann::json showPmfInfo(const Pindle::Node& object) {
   const auto& dir = dynamic_cast<const Vorn::Dir&>(object);
   // Starts as an object so that a directory with neither collection gives {} and not null.
   nlohmann::json out = nlohmann::json::object();
   // The directory hands back a general entry, so the cast picks out the wanted type; a null
   // result omits the section.
   const auto inLif = Pindle::dynamicCast<const VelkTcam::InLifLayouts>(
       dir.entry(VelkTcam::InLifLayouts::inLifLayoutsName));
   if (inLif) {
      nlohmann::json list = nlohmann::json::array();
      for (const auto& [tcam, layout] : inLif->layout()) {
         nlohmann::json quals = nlohmann::json::array();
         for (const auto& [feature, info] : layout) {
            quals.push_back({{"feature", VelkTcam::stringValue(feature)},
                             {"qualifier", VelkTcam::TcamQualifierName::tcamShareQualShortName(
                                               info->qualifier())},
                             {"offset", info->offset()},
                             {"width", info->width()}});
         }
         list.push_back({{"systemTcamId", tcam}, {"qualifiers", std::move(quals)}});
      }
      out["inLifLayouts"] = std::move(list);
   }
   const auto layouts = Pindle::dynamicCast<const VelkTcam::ISemLayouts>(
       dir.entry(VelkTcam::ISemLayouts::isemLayoutsName));
   // The InLIF section is already in out at this point, so it is returned even when there are no
   // ISEM layouts.
   if (!layouts) return out;
   nlohmann::json list = nlohmann::json::array();
   for (const auto& [fap, layout] : layouts->layout()) {
      nlohmann::json labels = nlohmann::json::array();
      for (const auto& [feature, info] : layout) {
         labels.push_back(
             {{"feature", featureName(feature)},
              {"qualifier", VelkTcam::TcamQualifierName::tcamShareQualShortName(info->qualifier())},
              {"offset", info->offset()},
              {"width", info->width()}});
      }
      list.push_back({{"fap", fap}, {"labels", std::move(labels)}});
   }
   out["isemLayouts"] = std::move(list);
   return out;
}

}  // namespace velkshow
