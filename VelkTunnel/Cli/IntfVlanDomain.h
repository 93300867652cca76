#pragma once
// The VLAN domain and FAP of an interface's port.

#include <cstdint>

#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/VlanDomainStatus.h"
#include "TolmAccel/FapId.h"
#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel {

// For the port of intfId (the parent of a sub-interface): its VLAN domain (0
// when its port map has no tunnel data) and its FAP; true then. False, the
// outputs untouched, when the port has no system port or its port map is the
// invalid one. A FAP id whose low 8 bits exceed 128 raises the TolmAccel::FapId
// range exception after vlanDomain is written.
bool vlanDomainAndFapIdForIntf(const Zonet::IntfId& intfId, const Velk::Status::PtrConst& status,
                               const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
                               std::uint32_t& vlanDomain, TolmAccel::FapId& fapId);

}  // namespace Hardware::VelkTunnel
