// The fills of the process-wide VRF name maps (NameTables.h) from the route
// status and the RIF configuration. A fill only adds entries and overwrites
// names: a VRF no longer configured keeps its last name, so a view that runs
// later still names what it finds.
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/NameTables.h"

namespace Hardware::VelkTunnel {

void CliHelper::populateVrfIdToVrfNameMap() const {
   if (!routingHwRouteStatus_) return;
   for (const auto& [name, status] : routingHwRouteStatus_->vrfStatus()) {
      vrfIdToVrfNameMap[status.vrfId] = name;
   }
}

void CliHelper::populateRifIndexToVrfMap() const {
   if (!vrfToRifIndexMapConfig_) return;
   for (const auto& [name, rif] : vrfToRifIndexMapConfig_->vrfToRifIndexMap()) {
      rifIndexToVrfMap[std::uint32_t{rif}] = name;
   }
}

}  // namespace Hardware::VelkTunnel
