#pragma once
#include "Pindle/Ptr.h"

namespace Interface {

// One sub-interface's configuration.
class SubIntfConfig : public Pindle::Node {
   PINDLE_HANDLES(SubIntfConfig)
};

}  // namespace Interface
