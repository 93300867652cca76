#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel {

// Internal recirculation port mapping.
class InternalRecircMapping : public Pindle::Node {
   PINDLE_HANDLES(InternalRecircMapping)
};

}  // namespace Hardware::VelkTunnel
