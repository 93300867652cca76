#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// Extended VLAN to VNI entries.
class VlanToVniMapConfig : public Pindle::Node {
   PINDLE_HANDLES(VlanToVniMapConfig)
};

}  // namespace Hardware::Velk
