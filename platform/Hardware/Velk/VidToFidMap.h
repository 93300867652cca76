#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// VLAN to FID class information.
class VidToFidMap : public Pindle::Node {
   PINDLE_HANDLES(VidToFidMap)
};

}  // namespace Hardware::Velk
