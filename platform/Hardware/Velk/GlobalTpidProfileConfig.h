#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// The global TPID profile: registered TPIDs with their indexes.
class GlobalTpidProfileConfig : public Pindle::Node {
   PINDLE_HANDLES(GlobalTpidProfileConfig)
};

}  // namespace Hardware::Velk
