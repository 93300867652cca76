#pragma once
#include <compare>
#include <cstdint>

namespace Krell::Oxa {

// One SID's endpoint configuration in the shared-memory SID table. The default
// is what a reader goes on with in place of an inconsistent entry.
struct Srv6SidConfig {
   std::uint8_t endBehavior = 0;  // 1 END, 2 END.X, ... 6 END.DT6; others unknown
   std::uint8_t flavors = 0;  // 0x01 PSP, 0x02 USP, 0x04 USD, 0x08 NEXT-CSID, 0x10 NEXT-ONLY-CSID
   std::uint32_t vrfId = 0;   // END.DT4, END.DT6
   std::uint64_t fecId = 0;   // END.X, END.DX4, END.DX6

   friend constexpr bool operator==(const Srv6SidConfig&, const Srv6SidConfig&) noexcept = default;
   friend constexpr auto operator<=>(const Srv6SidConfig&, const Srv6SidConfig&) noexcept = default;
};

}  // namespace Krell::Oxa
