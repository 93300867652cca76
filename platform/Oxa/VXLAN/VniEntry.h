#pragma once
#include <compare>
#include <cstdint>

namespace Oxa::VXLAN {

// The VNI configured for a VLAN.
struct VniEntry {
   std::uint32_t vni = 0;

   friend constexpr bool operator==(const VniEntry&, const VniEntry&) noexcept = default;
   friend constexpr auto operator<=>(const VniEntry&, const VniEntry&) noexcept = default;
};

}  // namespace Oxa::VXLAN
