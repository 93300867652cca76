#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// Layer-3 ESEM configuration.
class EsemConfig : public Pindle::Node {
   PINDLE_HANDLES(EsemConfig)
};

}  // namespace Hardware::Velk
