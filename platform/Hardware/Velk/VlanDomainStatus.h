#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// Per-port tunnel data (ingress and egress VLAN domain) by port map.
class VlanDomainStatus : public Pindle::Node {
   PINDLE_HANDLES(VlanDomainStatus)
};

}  // namespace Hardware::Velk
