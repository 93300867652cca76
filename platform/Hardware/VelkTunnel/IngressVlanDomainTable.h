#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/PortMapToVlanDomainStatus.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The ingress VLAN-domain table shadow.
class IngressVlanDomainTable : public Velk::HwTableBase {
   PINDLE_HANDLES(IngressVlanDomainTable)

   IngressVlanDomainTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                          const FapRevProperties::PtrConst& fapRevProperties,
                          const PortMapToVlanDomainStatus::PtrConst& pmToVdStatus);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const PortMapToVlanDomainStatus::PtrConst& pmToVdStatus() const noexcept {
      return pmToVdStatus_;
   }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, pmToVdStatus_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   PortMapToVlanDomainStatus::PtrConst pmToVdStatus_;
};

}  // namespace Hardware::VelkTunnel
