#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// FAPs in tap-aggregation mode, handed to the EVEC shadow.
class TapAggFapmask : public Pindle::Node {
   PINDLE_HANDLES(TapAggFapmask)

   TapAggFapmask() = default;

   auto ctorArgs() const noexcept { return std::tuple<>(); }
};

// Always a new object.
TapAggFapmask::Ptr tapAggFapmaskFactory();

}  // namespace Hardware::VelkTunnel
