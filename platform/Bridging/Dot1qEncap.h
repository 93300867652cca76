#pragma once
#include <compare>
#include <cstdint>

namespace Bridging {

// The dot1q tags of a sub-interface; both 0 when none is configured.
struct Dot1qEncap {
   std::uint16_t outerTag = 0;
   std::uint16_t innerTag = 0;

   friend constexpr bool operator==(const Dot1qEncap&, const Dot1qEncap&) noexcept = default;
   friend constexpr auto operator<=>(const Dot1qEncap&, const Dot1qEncap&) noexcept = default;
};

}  // namespace Bridging
