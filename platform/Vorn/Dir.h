#pragma once
#include "Pindle/Ptr.h"

namespace Vorn {

// A directory of named entities.
class Dir : public Pindle::Node {
   PINDLE_HANDLES(Dir)
};

}  // namespace Vorn
