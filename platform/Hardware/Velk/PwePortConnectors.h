#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// Pseudowire port connectors.
class PwePortConnectors : public Pindle::Node {
   PINDLE_HANDLES(PwePortConnectors)
};

}  // namespace Hardware::Velk
