#pragma once
#include <cstdint>

namespace VelkTunnelLib {

// Which sub-interfaces a view shows: all, the bridged (Layer 2) or the routed
// (Layer 3) ones. One byte on the wire; other values are possible.
enum L2OrL3Enum : std::uint8_t {
   l2AndL3_ = 0,
   l2Only_ = 1,
   l3Only_ = 2,
};

}  // namespace VelkTunnelLib
