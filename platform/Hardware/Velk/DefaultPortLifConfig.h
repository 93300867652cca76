#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// Default port LIF configuration of unmatched sub-interface traffic.
class DefaultPortLifConfig : public Pindle::Node {
   PINDLE_HANDLES(DefaultPortLifConfig)
};

}  // namespace Hardware::Velk
