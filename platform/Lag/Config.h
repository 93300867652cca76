#pragma once
#include "Pindle/Ptr.h"

namespace Lag {

// The port-channel configuration.
class Config : public Pindle::Node {
   PINDLE_HANDLES(Config)
};

}  // namespace Lag
