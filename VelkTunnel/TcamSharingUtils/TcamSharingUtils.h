#pragma once
// The VLAN domain and dot1q tags under which a label-sharing request's ISEM
// entry is keyed. An interface that cannot be resolved gives an unsuccessful
// response, never an exception or a stop: the reason goes to the debug trace
// "TcamSharingUtils" at level 0 and to a ring-buffer record.

#include "Hardware/Velk/PortMap.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/VlanDomainStatus.h"
#include "Hardware/VelkTunnel/TcamSharingRequest.h"
#include "Interface/EthLagIntfStatusDir.h"
#include "Interface/SubIntfConfigDir.h"
#include "IntfVlanId/Table.h"
#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel {

// localCoreId 6 takes a port-channel member on any core of the FAP.
TcamSharingVlanDomainResponse getVlanDomain(
    const Interface::EthLagIntfStatusDir::PtrConst& ethLagIntfStatusDir,
    const Velk::Status::PtrConst& status, const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
    const TcamSharingRequest& request, const IntfVlanId::Table::PtrConst& intfVlanIdTable,
    Velk::LocalCoreId localCoreId);

TcamSharingDot1qEncapResponse getDot1qEncap(
    const Interface::SubIntfConfigDir::PtrConst& subIntfConfigDir,
    const IntfVlanId::Table::PtrConst& intfVlanIdTable, const TcamSharingRequest& request);

// The ingress VLAN domain of an Ethernet port (0 without tunnel data).
TcamSharingVlanDomainResponse phyIntfVlanDomain(
    const Velk::Status::PtrConst& status, const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
    const Zonet::IntfId& intf);

// The ingress VLAN domain of the port-channel's first member on fapId (and on
// localCoreId unless it is 6). Writes no trace.
TcamSharingVlanDomainResponse lagIntfVlanDomain(
    const Interface::EthLagIntfStatusDir::PtrConst& ethLagIntfStatusDir,
    const Velk::Status::PtrConst& status, const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
    const Zonet::IntfId& lagIntf, Velk::FapId fapId, Velk::LocalCoreId localCoreId);

}  // namespace Hardware::VelkTunnel
