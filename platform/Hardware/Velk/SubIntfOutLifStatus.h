#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// Out-LIFs of the sub-interfaces.
class SubIntfOutLifStatus : public Pindle::Node {
   PINDLE_HANDLES(SubIntfOutLifStatus)
};

}  // namespace Hardware::Velk
