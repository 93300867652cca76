/*
 * Joins a revisioned hardware table with the status that maps port maps to VLAN domains. The base
 * keeps the name, chip status and revision properties; the mapping is held through a const handle,
 * so the table can read it but not change it.
 */
#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/PortMapToVlanDomainStatus.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The ingress VLAN-domain table shadow.
class IngressVlanDomainTable : public RevisionedTable {
   PINDLE_HANDLES(IngressVlanDomainTable)

   IngressVlanDomainTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                          const FapRevProperties::PtrConst& fapRevProperties,
                          const PortMapToVlanDomainStatus::PtrConst& pmToVdStatus)
       : RevisionedTable(name, velkStatus, fapRevProperties), pmToVdStatus_(pmToVdStatus) {}

   const PortMapToVlanDomainStatus::PtrConst& pmToVdStatus() const noexcept {
      return pmToVdStatus_;
   }
   auto ctorArgs() const noexcept {
      // References in constructor order, valid only while the table lives.
      return std::tie(name(), velkStatus(), fapRevProperties(), pmToVdStatus_);
   }

private:
   PortMapToVlanDomainStatus::PtrConst pmToVdStatus_;
};

}  // namespace Hardware::VelkTunnel
