#pragma once
// Label-sharing requests from configuration: resolved to their ISEM keys per
// FAP, or grouped by FAP as configured.

#include <vector>

#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/VlanDomainStatus.h"
#include "Hardware/VelkTunnel/TcamSharingConfig.h"
#include "Interface/EthLagIntfStatusDir.h"
#include "Interface/SubIntfConfigDir.h"
#include "IntfVlanId/Table.h"
#include "TolmAccel/Fapmask.h"
#include "VelkTunnel/Cli/FapRequests.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::VelkTunnel::LabelSharing {

// The requests of config on fapId, each under the key its resolution gave or,
// when either side failed, among the in-progress requests. A resolved outer
// tag above 4094 raises the VlanIdOrNone range exception.
FapRequests fapRequests(const TcamSharingConfig::PtrConst& config,
                        const Interface::SubIntfConfigDir::PtrConst& subIntfConfigDir,
                        const IntfVlanId::Table::PtrConst& intfVlanIdTable,
                        const Interface::EthLagIntfStatusDir::PtrConst& ethLagIntfStatusDir,
                        const Velk::Status::PtrConst& status,
                        const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
                        Velk::FapId fapId);

using RequestsByFap = Vorn::HashMap2018<Velk::FapId, std::vector<TcamSharingRequest>>;

// The requests of config on the FAPs of fapMask, unresolved, in configuration
// order. A FAP id above 128 raises the TolmAccel::FapId range exception: a
// request is never filed under its low 8 bits.
RequestsByFap readTcamSharingConfig(const TcamSharingConfig::PtrConst& config,
                                    const TolmAccel::Fapmask& fapMask);

// The keys of the resolved requests, in the collection's order.
std::vector<PortVlan> portVlans(const FapRequests& fapRequests);

}  // namespace Hardware::VelkTunnel::LabelSharing
