/*
 * Holds an interface's native VLAN and switchport mode as a plain value that compares member by
 * member.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace Bridging {

// The switching configuration of one interface.
struct SwitchIntfConfig {
   std::uint16_t nativeVlan = 0;
   // 0 access, 1 trunk, 6 routed.
   std::uint8_t switchportMode = 0;

   static constexpr std::uint8_t modeAccess = 0;
   static constexpr std::uint8_t modeTrunk = 1;
   static constexpr std::uint8_t modeRouted = 6;

   friend constexpr bool operator==(const SwitchIntfConfig&,
                                    const SwitchIntfConfig&) noexcept = default;
   // Orders by nativeVlan first and switchportMode second, so swapping the field declarations
   // would change the sort order.
   friend constexpr auto operator<=>(const SwitchIntfConfig&,
                                     const SwitchIntfConfig&) noexcept = default;
};

}  // namespace Bridging
