#pragma once
// A hardware tunnel id: a leading 8-bit field (0 for the tunnels the switch
// programs) and the 32-bit tunnel number. Ids order by field, then number.

#include <compare>
#include <cstdint>

namespace Oxa {

struct HwTunnelId {
   std::uint8_t field = 0;
   std::uint32_t number = 0;

   friend constexpr bool operator==(const HwTunnelId&, const HwTunnelId&) noexcept = default;
   friend constexpr auto operator<=>(const HwTunnelId&, const HwTunnelId&) noexcept = default;
};

}  // namespace Oxa
