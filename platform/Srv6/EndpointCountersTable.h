#pragma once
#include "Pindle/Ptr.h"

namespace Srv6 {

// SRv6 endpoint counters, current and baseline (shared-memory maps).
class EndpointCountersTable : public Pindle::Node {
   PINDLE_HANDLES(EndpointCountersTable)
};

}  // namespace Srv6
