#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// The counter-engine status.
class CounterEngineStatus : public Pindle::Node {
   PINDLE_HANDLES(CounterEngineStatus)
};

}  // namespace Hardware::Velk
