#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel {

// Egress VLAN-editing command mapping per FAP mode.
class EvecMapping : public Pindle::Node {
   PINDLE_HANDLES(EvecMapping)
};

}  // namespace Hardware::VelkTunnel
