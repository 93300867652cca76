#pragma once
// The prefix-length remainder by which IPv4 tunnel destinations lie shifted in
// the exact-match tunnel and MPLS keys.

#include <cstdint>

#include "Hardware/Velk/Status.h"
#include "Routing/Hardware/RouteStatus.h"

namespace Hardware::VelkTunnel {

// The route status's remainder; 0 without a route status. The chip status is
// not consulted: every chip of the family shifts the keys alike.
inline std::uint32_t nonNibbleAlignedRemPrefixLength(
    const Routing::Hardware::RouteStatus::PtrConst& routingHwRouteStatus,
    const Velk::Status::PtrConst& /*velkSystemStatus*/) noexcept {
   return routingHwRouteStatus ? routingHwRouteStatus->nonNibbleAlignedRemPrefixLength() : 0;
}

}  // namespace Hardware::VelkTunnel
