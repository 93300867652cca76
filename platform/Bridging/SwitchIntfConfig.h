#pragma once
#include <compare>
#include <cstdint>

namespace Bridging {

// The switching configuration of one interface.
struct SwitchIntfConfig {
   std::uint16_t nativeVlan = 0;

   friend constexpr bool operator==(const SwitchIntfConfig&,
                                    const SwitchIntfConfig&) noexcept = default;
   friend constexpr auto operator<=>(const SwitchIntfConfig&,
                                     const SwitchIntfConfig&) noexcept = default;
};

}  // namespace Bridging
