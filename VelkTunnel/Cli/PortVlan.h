#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "Bridging/VlanId.h"
#include "Pindle/Inspect.h"
#include "Vorn/ValueText.h"
#include "Zonet/Hash.h"

namespace Hardware::VelkTunnel::LabelSharing {

// The (VLAN id, VLAN domain) key of a label-sharing request and of its ISEM
// entry. Ordered by VLAN id, then VLAN domain.
struct PortVlan {
   Bridging::VlanIdOrNone vlanId;
   std::uint16_t vlanDomain = 0;

   PortVlan() = default;
   PortVlan(Bridging::VlanIdOrNone vlan, std::uint16_t domain) noexcept
       : vlanId(vlan), vlanDomain(domain) {}
   // A VLAN id above 4094 raises "Bridging::VlanIdOrNone::value > 4094 not allowed".
   PortVlan(std::uint32_t vlan, std::uint16_t domain) : vlanId(vlan), vlanDomain(domain) {}

   explicit operator bool() const noexcept { return !vlanId.isNone() || vlanDomain != 0; }
   // Both fields mixed in one step: the key of large hash collections.
   std::size_t hash(std::size_t seed) const noexcept {
      return Zonet::hashMix(seed, std::uint64_t{vlanId.value()} | std::uint64_t{vlanDomain} << 16);
   }

   // "Hardware::VelkTunnel::LabelSharing::PortVlan(vlanId=100, vlanDomain=5)"
   std::string stringValue() const;
   static PortVlan fromCharRange(Vorn::CharRange& r);
   static PortVlan fromString(std::string_view text) { return Vorn::strepToValue<PortVlan>(text); }

   friend bool operator==(const PortVlan&, const PortVlan&) = default;
   friend auto operator<=>(const PortVlan&, const PortVlan&) = default;
};

std::ostream& operator<<(std::ostream& os, const PortVlan& p);

extern const Pindle::TypeDescriptor portVlanType;

}  // namespace Hardware::VelkTunnel::LabelSharing

template <>
struct std::hash<Hardware::VelkTunnel::LabelSharing::PortVlan> {
   std::size_t operator()(const Hardware::VelkTunnel::LabelSharing::PortVlan& p) const noexcept {
      return p.hash(0);
   }
};
