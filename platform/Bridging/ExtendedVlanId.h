#pragma once
// A VLAN id of the extended range that VLAN-keyed VXLAN configuration uses:
// the 802.1Q VLANs and the internal ones above them, 16 bits.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Bridging {

struct ExtendedVlanId {
   std::uint16_t value = 0;

   friend constexpr bool operator==(ExtendedVlanId, ExtendedVlanId) noexcept = default;
   friend constexpr auto operator<=>(ExtendedVlanId, ExtendedVlanId) noexcept = default;
};

}  // namespace Bridging

template <>
struct std::hash<Bridging::ExtendedVlanId> {
   std::size_t operator()(Bridging::ExtendedVlanId v) const noexcept {
      return std::hash<std::uint16_t>()(v.value);
   }
};
