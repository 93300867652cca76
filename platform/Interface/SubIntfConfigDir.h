#pragma once
#include "Pindle/Ptr.h"

namespace Interface {

// Sub-interface configurations by interface id.
class SubIntfConfigDir : public Pindle::Node {
   PINDLE_HANDLES(SubIntfConfigDir)
};

}  // namespace Interface
