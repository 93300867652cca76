#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// Port map to VLAN domain, filled by the ingress VLAN-domain shadow.
class PortMapToVlanDomainStatus : public Pindle::Node {
   PINDLE_HANDLES(PortMapToVlanDomainStatus)

   PortMapToVlanDomainStatus() = default;

   auto ctorArgs() const noexcept { return std::tuple<>(); }
};

}  // namespace Hardware::VelkTunnel
