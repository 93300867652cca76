#pragma once

namespace Hardware::VelkTunnel {

// The "J2VxlanBudNode" toggle of "VelkToggles.json" (default on), read once per
// process on first use.
bool toggleJ2VxlanBudNodeEnabled();

}  // namespace Hardware::VelkTunnel
