/*
 * Keeps bit 0 of a toggle's state in a function-local static, initialised on first call.
 */
#include "VelkTunnel/Cli/FeatureToggles.h"

#include "Toggle/Toggle.h"

namespace Hardware::VelkTunnel {

bool toggleJ2VxlanBudNodeEnabled() {
   static const bool enabled =
       (Toggle::getToggleState("J2VxlanBudNode", "VelkToggles.json", true) & 1u) != 0;
   return enabled;
}

}  // namespace Hardware::VelkTunnel
