#pragma once
#include "Hardware/Velk/PortMap.h"

namespace Hardware::Velk {

// The core of a system port on its FAP; 6 is no core.
inline constexpr LocalCoreId localCoreIdNone = 6;

struct CoreMap {
   LocalCoreId localCoreId = localCoreIdNone;
   friend constexpr bool operator==(const CoreMap&, const CoreMap&) noexcept = default;
};

}  // namespace Hardware::Velk
