#pragma once
// A VLAN tag encapsulation: outer and inner tag, each a VID and a TPID. VID 4095
// is no tag (an outer 4095 the whole port), an outer 4096 untagged traffic.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>

#include "Bridging/VlanTpid.h"

namespace Omba {

struct VlanTagEncap {
   static constexpr std::uint16_t vidNone = 4095;
   static constexpr std::uint16_t vidUntagged = 4096;

   std::uint16_t outerVid = vidNone;
   Bridging::VlanTpid outerTpid = 0x8100;
   // The attributes below are carried along; the library reads none of them.
   std::uint8_t outerAttr = 0;
   std::uint16_t innerVid = vidNone;
   Bridging::VlanTpid innerTpid = 0x8100;
   std::uint8_t innerAttr = 0;
   std::uint8_t innerAttr2 = 0;
   std::uint16_t encapAttr = 1;

   static constexpr bool isEq(const VlanTagEncap& a, const VlanTagEncap& b) noexcept {
      return a == b;
   }
   // "VlanTagEncap(outer=100/0x8100, inner=4095/0x8100)", for traces.
   std::string stringValue() const;

   friend constexpr bool operator==(const VlanTagEncap&, const VlanTagEncap&) noexcept = default;
   friend constexpr auto operator<=>(const VlanTagEncap&, const VlanTagEncap&) noexcept = default;
};

std::ostream& operator<<(std::ostream& os, const VlanTagEncap& encap);

}  // namespace Omba
