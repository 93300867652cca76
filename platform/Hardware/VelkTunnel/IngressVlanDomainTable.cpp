/*
 * Builds the table from its name, the chip status, the revision properties and the port-map to
 * VLAN-domain status, which is kept as a handle to const.
 */
#include "Hardware/VelkTunnel/IngressVlanDomainTable.h"

namespace Hardware::VelkTunnel {

IngressVlanDomainTable::IngressVlanDomainTable(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const PortMapToVlanDomainStatus::PtrConst& pmToVdStatus)
    : Velk::HwTableBase(name),
      velkStatus_(velkStatus),
      fapRevProperties_(fapRevProperties),
      pmToVdStatus_(pmToVdStatus) {}

}  // namespace Hardware::VelkTunnel
