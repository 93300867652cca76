#pragma once
#include "Pindle/Ptr.h"

namespace Pseudowire {

// Pseudowire patches and their adjacency groups.
class Status : public Pindle::Node {
   PINDLE_HANDLES(Status)
};

}  // namespace Pseudowire
