#pragma once
// The VLAN domain and dot1q tags under which a label-sharing request's ISEM
// entry is keyed. An interface that cannot be resolved gives an unsuccessful
// response, never an exception or a stop: the reason goes to the debug trace
// "TcamSharingUtils" at level 0 and to a ring-buffer record.

#include <cstdint>
#include <optional>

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
// getDot1qEncap of a sub-interface request whose configuration the caller has
// looked up (null: there is none), with the same answer and trace.
TcamSharingDot1qEncapResponse getSubIntfDot1qEncap(const Interface::SubIntfConfig* config,
                                                   const TcamSharingRequest& request);

// getVlanDomain for the requests of one view, one after the other, with the
// same answers and trace. A sub-interface of an Ethernet port takes its
// port's VLAN domain: a port's answer found is kept while its sub-interfaces
// follow one another, unless the trace "TcamSharingUtils" is on at level 7 or
// a trace file records, when every request is resolved anew and traced.
class VlanDomainLookup {
public:
   // Without status every answer is getVlanDomain's without status.
   VlanDomainLookup() = default;
   VlanDomainLookup(Interface::EthLagIntfStatusDir::PtrConst ethLagIntfStatusDir,
                    Velk::Status::PtrConst status,
                    Velk::VlanDomainStatus::PtrConst vlanDomainStatus,
                    IntfVlanId::Table::PtrConst intfVlanIdTable, Velk::LocalCoreId localCoreId);
   TcamSharingVlanDomainResponse operator()(const TcamSharingRequest& request);
   Velk::LocalCoreId localCoreId() const noexcept { return localCoreId_; }
   // The VLAN domain kept for the port of the sub-interface intf, if any: a
   // hint for readers ahead, never an answer.
   std::optional<std::uint16_t> keptDomain(const Zonet::IntfId& intf) const noexcept {
      if (port_.isEmpty() || Zonet::SubIntfId::parentIntfId(intf) != port_) return std::nullopt;
      return domain_;
   }

private:
   Interface::EthLagIntfStatusDir::PtrConst ethLagIntfStatusDir_;
   Velk::Status::PtrConst status_;
   Velk::VlanDomainStatus::PtrConst vlanDomainStatus_;
   IntfVlanId::Table::PtrConst intfVlanIdTable_;
   Velk::LocalCoreId localCoreId_ = Velk::localCoreIdNone;
   // The last sub-interface's port and its VLAN domain; the empty id for none.
   Zonet::IntfId port_;
   std::uint16_t domain_ = 0;
};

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
