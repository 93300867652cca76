#pragma once
#include <cstdint>

namespace Bridging {

// A forwarding database id: the primary VLAN whose MAC table a VLAN shares.
using Fid = std::uint16_t;

}  // namespace Bridging
