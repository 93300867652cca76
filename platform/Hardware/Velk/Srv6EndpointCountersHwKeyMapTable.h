#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// SID to statistics object id (shared-memory map).
class Srv6EndpointCountersHwKeyMapTable : public Pindle::Node {
   PINDLE_HANDLES(Srv6EndpointCountersHwKeyMapTable)
};

}  // namespace Hardware::Velk
