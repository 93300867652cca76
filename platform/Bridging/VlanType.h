#pragma once
#include <cstdint>

namespace Bridging {

// Private-VLAN role of a VLAN.
enum class VlanType : std::uint8_t { isolated = 1, community = 2 };

}  // namespace Bridging
