#pragma once
// One VXLAN underlay multicast route as the hardware holds it: source and
// group as text, the VLAN and the in-LIF.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Pindle/Inspect.h"
#include "Pindle/String.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel {

struct VxlanUnderlayMrouteEntry {
   Pindle::String sip;
   Pindle::String dip;
   std::uint16_t vlanId = 0;
   std::uint32_t lifIndex = 0;

   // Set when it differs from the default value.
   explicit operator bool() const noexcept { return !isEq(*this, VxlanUnderlayMrouteEntry{}); }
   static bool isEq(const VxlanUnderlayMrouteEntry& a, const VxlanUnderlayMrouteEntry& b) noexcept {
      return a == b;
   }

   // "Hardware::VelkTunnel::VxlanUnderlayMrouteEntry(sip="10.0.0.1", dip=..., vlanId=100,
   // lifIndex=4660)"
   std::string stringValue() const;
   static VxlanUnderlayMrouteEntry fromCharRange(Vorn::CharRange& r);
   static VxlanUnderlayMrouteEntry fromString(std::string_view text) {
      return Vorn::strepToValue<VxlanUnderlayMrouteEntry>(text);
   }

   // By sip, dip, vlanId, then lifIndex.
   friend bool operator==(const VxlanUnderlayMrouteEntry&,
                          const VxlanUnderlayMrouteEntry&) = default;
   friend auto operator<=>(const VxlanUnderlayMrouteEntry&,
                           const VxlanUnderlayMrouteEntry&) = default;
};

std::ostream& operator<<(std::ostream& os, const VxlanUnderlayMrouteEntry& e);

extern const Pindle::TypeDescriptor vxlanUnderlayMrouteEntryType;

}  // namespace Hardware::VelkTunnel
