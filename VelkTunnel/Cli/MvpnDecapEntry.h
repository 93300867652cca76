#pragma once
// One MPLS label on which multicast VPN traffic is terminated: the label, the
// in-LIF it selects and the PMSI VLAN that in-LIF assigns. Fields compare in
// declaration order; an entry is true when it differs from its default.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Bridging/VlanId.h"
#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/ValueAttribute.h"
#include "Vorn/ValueText.h"
#include "Zonet/MplsLabel.h"

namespace Hardware::VelkTunnel {

struct MvpnDecapEntry {
   Zonet::MplsLabel label;
   std::uint32_t lifIndex = 0;
   Bridging::VlanIdOrNone pmsiVlan;

   static constexpr ValueAttribute attributes[] = {{"label", 2}, {"lifIndex", 3}, {"pmsiVlan", 4}};

   explicit operator bool() const { return *this != MvpnDecapEntry(); }
   // "Hardware::VelkTunnel::MvpnDecapEntry(label=100, lifIndex=4660, pmsiVlan=10)"
   std::string stringValue() const;
   // A pmsiVlan above 4094 raises the range exception.
   static MvpnDecapEntry fromCharRange(Vorn::CharRange& r);
   static MvpnDecapEntry fromString(std::string_view text) {
      return Vorn::strepToValue<MvpnDecapEntry>(text);
   }

   friend bool operator==(const MvpnDecapEntry&, const MvpnDecapEntry&) = default;
   friend auto operator<=>(const MvpnDecapEntry&, const MvpnDecapEntry&) = default;
};

std::ostream& operator<<(std::ostream& os, const MvpnDecapEntry& e);

extern const Pindle::TypeDescriptor mvpnDecapEntryType;

}  // namespace Hardware::VelkTunnel
