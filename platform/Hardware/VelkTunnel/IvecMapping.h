#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel {

// Ingress VLAN-editing command mapping.
class IvecMapping : public Pindle::Node {
   PINDLE_HANDLES(IvecMapping)
};

}  // namespace Hardware::VelkTunnel
