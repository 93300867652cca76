#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// LAG SPA slice set-up of the port-channel tables.
class LagSpaSlice : public Pindle::Node {
   PINDLE_HANDLES(LagSpaSlice)
};

}  // namespace Hardware::Velk
