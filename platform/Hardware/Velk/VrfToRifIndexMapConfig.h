#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// VRF name to RIF index.
class VrfToRifIndexMapConfig : public Pindle::Node {
   PINDLE_HANDLES(VrfToRifIndexMapConfig)
};

}  // namespace Hardware::Velk
