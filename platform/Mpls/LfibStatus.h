#pragma once
#include "Pindle/Ptr.h"

namespace Mpls {

// The MPLS label forwarding table status.
class LfibStatus : public Pindle::Node {
   PINDLE_HANDLES(LfibStatus)
};

}  // namespace Mpls
