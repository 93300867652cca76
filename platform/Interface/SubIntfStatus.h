#pragma once
#include "Pindle/Ptr.h"

namespace Interface {

// One sub-interface's status.
class SubIntfStatus : public Pindle::Node {
   PINDLE_HANDLES(SubIntfStatus)
};

}  // namespace Interface
