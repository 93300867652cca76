#pragma once
#include "Pindle/Ptr.h"

namespace Oxa {

// Pseudowire decapsulation information.
class PwxDecapInfoTable : public Pindle::Node {
   PINDLE_HANDLES(PwxDecapInfoTable)
};

}  // namespace Oxa
