#pragma once
#include "Pindle/Ptr.h"

namespace IntfVlanId {

// Internal VLANs of routed ports.
class Table : public Pindle::Node {
   PINDLE_HANDLES(Table)
};

}  // namespace IntfVlanId
