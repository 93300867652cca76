#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel {

// Programmed egress VLAN-editing entries.
class EvecStatus : public Pindle::Node {
   PINDLE_HANDLES(EvecStatus)
};

}  // namespace Hardware::VelkTunnel
