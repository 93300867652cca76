#pragma once
#include "Pindle/Ptr.h"

namespace Vxlan {

// VXLAN tunnel-interface statuses.
class VtiStatusDir : public Pindle::Node {
   PINDLE_HANDLES(VtiStatusDir)
};

}  // namespace Vxlan
