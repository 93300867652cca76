#pragma once
#include "Pindle/Ptr.h"

namespace Bridging {

// The bridging configuration: switch interfaces, VLANs and their members.
class Config : public Pindle::Node {
   PINDLE_HANDLES(Config)
};

}  // namespace Bridging
