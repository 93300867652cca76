// counterEngineStatus: whether the counter engine can be used, and its
// enabled counter features.

#include "Hardware/Velk/CounterEngineStatus.h"

#include "state/JsonNode.h"
#include "state/Values.h"

namespace velkshow {

// Both keys are optional; without "usable" the status keeps the value it was constructed with.
Pindle::Ptr<Pindle::Node> readCounterEngineStatus(const JsonNode& n) {
   n.object({"usable", "featuresEnabled"});
   auto status = Pindle::make<Hardware::Velk::CounterEngineStatus>();
   if (n.has("usable")) {
      // Checked before get<bool>(), so that a value such as 1 is reported through fail and not as
      // an exception of the JSON library.
      if (!n["usable"].value().is_boolean()) n["usable"].fail("expected true or false");
      status->usableIs(n["usable"].value().get<bool>());
   }
   if (n.has("featuresEnabled")) {
      forEachElement(n["featuresEnabled"], [&](const JsonNode& e) {
         // Features are given by 32-bit number; a repeat is not looked for here.
         status->featureEnabledIs(static_cast<FlexCounters::FeatureId>(e.number(0xffffffff)));
      });
   }
   return status;
}

// Shows both keys in every case, the features as an empty list when none is enabled.
nlohmann::json showCounterEngineStatus(const Pindle::Node& object) {
   const auto& status = dynamic_cast<const Hardware::Velk::CounterEngineStatus&>(object);
   nlohmann::json features = nlohmann::json::array();
   for (const FlexCounters::FeatureId id : status.featureEnabled()) features.push_back(id);
   return {{"usable", status.usable()}, {"featuresEnabled", std::move(features)}};
}

}  // namespace velkshow
