#pragma once
// The port map and FAP type of a physical port, as the sub-interface views
// read them from the chip status.

#include "Hardware/Velk/PortMap.h"
#include "Hardware/Velk/Status.h"
#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel {

// The port map of the interface's system port; the invalid port map without a
// status, without a system port or for a system port without one.
inline Velk::PortMap intfPortMap(const Velk::Status::PtrConst& status, const Zonet::IntfId& intf) {
   if (!status) return Velk::PortMap::invalid();
   const auto found = status->systemPhyPort().find(intf);
   return status->portMap(found == status->systemPhyPort().end() ? Velk::systemPhyPortIdNone
                                                                 : found->second);
}

// The FAP's type; 0 for a FAP the status does not list, or without a status.
// A FAP id above the null id raises the range exception.
inline Velk::FapType fapTypeOfFap(const Velk::Status::PtrConst& status, Velk::FapId fapId) {
   const Velk::FapId checked = Velk::checkedFapId(fapId);
   const Velk::FapType* type = status ? status->fapType(checked) : nullptr;
   return type ? *type : Velk::fapTypeUnknown;
}

}  // namespace Hardware::VelkTunnel
