// vxlanControllerConfig: the VXLAN controller configuration's VNI notation.

#include <cstdint>

#include "VxlanController/Config.h"
#include "state/JsonNode.h"

namespace velkshow {

// The notation is one byte, and 255 is the largest value taken. Which values have a meaning is not
// checked here. Without the key the configuration's default stays.
Pindle::Ptr<Pindle::Node> readVxlanControllerConfig(const JsonNode& n) {
   n.object({"vniNotation"});
   auto config = Pindle::make<VxlanController::Config>();
   if (n.has("vniNotation"))
      config->vniNotationIs(static_cast<std::uint8_t>(n["vniNotation"].number(255)));
   return config;
}

// The notation is printed even when it was never set, so a default shows up as a number.
nlohmann::json showVxlanControllerConfig(const Pindle::Node& object) {
   const auto& config = dynamic_cast<const VxlanController::Config&>(object);
   return {{"vniNotation", config.vniNotation()}};
}

}  // namespace velkshow
