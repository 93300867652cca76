#pragma once
#include <cstdint>

namespace Bridging {

// A VLAN tag protocol identifier (0x8100, 0x88a8, ...): any 16-bit value.
using VlanTpid = std::uint16_t;

}  // namespace Bridging
