#pragma once
#include "Pindle/Ptr.h"

namespace VxlanController {

// The VXLAN controller configuration.
class Config : public Pindle::Node {
   PINDLE_HANDLES(Config)
};

}  // namespace VxlanController
