#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// FHEI IVE-size register entries, handed to their shadow.
class FheiIveSizeRegEntries : public Pindle::Node {
   PINDLE_HANDLES(FheiIveSizeRegEntries)

   FheiIveSizeRegEntries() = default;

   auto ctorArgs() const noexcept { return std::tuple<>(); }
};

}  // namespace Hardware::VelkTunnel
