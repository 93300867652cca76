#pragma once
#include <tuple>

#include "Pindle/Ptr.h"

namespace VelkMdb {

// The MDB capabilities computed by the capabilities state machine.
class CapabilitiesStatus : public Pindle::Node {
   PINDLE_HANDLES(CapabilitiesStatus)

   auto ctorArgs() const noexcept { return std::tuple<>(); }
};

}  // namespace VelkMdb
