#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// In-LIF capacity of the system, handed to the in-LIF shadow.
class InLifCapacity : public Pindle::Node {
   PINDLE_HANDLES(InLifCapacity)

   InLifCapacity() = default;

   auto ctorArgs() const noexcept { return std::tuple<>(); }
};

}  // namespace Hardware::VelkTunnel
