// pmfInfo: the PMF information directory; of it the ISEM label layout of each
// FAP, {"isemLayouts": [{"fap", "labels": [{"feature", "qualifier", "offset",
// "width"}]}]}.

#include <string>

#include "VelkTcam/ISemData.h"
#include "Vorn/Dir.h"
#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

namespace {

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
   n.fail("expected one of Qos, Pbr, V4, V6, V6Egress, Flowspec");
}

const char* featureName(VelkTcam::ISemFeatureType feature) {
   for (const FeatureName& f : featureNames) {
      if (feature == f.feature) return f.name;
   }
   return "";
}

}  // namespace

Pindle::Ptr<Pindle::Node> readPmfInfo(const JsonNode& n) {
   n.object({"isemLayouts"});
   auto dir = Pindle::make<Vorn::Dir>();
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
            layout[feature] = Pindle::make<VelkTcam::TcamShareQualInfo>(
                qualifier, static_cast<std::uint16_t>(label["offset"].number(63)),
                static_cast<std::uint16_t>(label["width"].number(16)));
         });
      }
      layouts->layoutIs(fap, std::move(layout));
   });
   dir->entryIs(VelkTcam::ISemLayouts::isemLayoutsName, layouts);
   return dir;
}

nlohmann::json showPmfInfo(const Pindle::Node& object) {
   const auto& dir = dynamic_cast<const Vorn::Dir&>(object);
   nlohmann::json out = nlohmann::json::object();
   const auto layouts = Pindle::dynamicCast<const VelkTcam::ISemLayouts>(
       dir.entry(VelkTcam::ISemLayouts::isemLayoutsName));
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
