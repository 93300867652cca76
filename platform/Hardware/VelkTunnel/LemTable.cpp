/*
 * Builds the LEM shadow by passing the name to the hardware-table base and storing the remaining
 * arguments as they come. No argument is checked or read here, so a null status handle would go
 * unnoticed until someone uses it.
 */
#include "Hardware/VelkTunnel/LemTable.h"

namespace Hardware::VelkTunnel {

LemTable::LemTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                   const VelkMdb::CapabilitiesStatus::PtrConst& mdbCapabilitiesStatus,
                   const Pindle::String& auditBufferName,
                   const Routing::Hardware::RouteStatus::PtrConst& routingHwRouteStatus,
                   const Routing6::Hardware::RouteStatus::PtrConst& routing6HwRouteStatus,
                   bool divergent)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      mdbCapabilitiesStatus_(mdbCapabilitiesStatus),
      auditBufferName_(auditBufferName),
      routingHwRouteStatus_(routingHwRouteStatus),
      routing6HwRouteStatus_(routing6HwRouteStatus),
      divergent_(divergent) {}

}  // namespace Hardware::VelkTunnel
