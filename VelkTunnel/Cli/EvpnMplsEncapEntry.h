#pragma once
// How one VLAN's attachment circuit on one interface is programmed for
// EVPN-MPLS encapsulation: VLAN domain, in-LIF, VLAN tag, the ESI label with
// its tunnel id and, on Jericho2, the global in-LIF. The default value (all
// numbers 0, no name) is what a lookup that finds nothing gives. Fields
// compare in declaration order; a value is true when it differs from the
// default.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Pindle/Inspect.h"
#include "Pindle/String.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel {

struct EvpnMplsEncapEntry {
   // The reflected attribute ids, in field order.
   enum AttrId : std::uint16_t {
      vlanIdAttr = 2,
      intfShortNameAttr,
      vlanDomainAttr,
      lifBankAttr,
      lifIndexAttr,
      vlanTagAttr,
      hwTunnelIdAttr,
      esiLabelAttr,
      globInLifAttr,
   };

   std::uint32_t vlanId = 0;
   // The interface of the row: the port-channel for one of its members.
   Pindle::String intfShortName;
   std::uint32_t vlanDomain = 0;
   std::uint8_t lifBank = 0;
   std::uint32_t lifIndex = 0;
   std::uint16_t vlanTag = 0;
   // On Jericho, bit 7 set: bits 0 to 6 are a set of tunnel ids.
   std::uint8_t hwTunnelId = 0;
   // 0: no ESI label.
   std::uint32_t esiLabel = 0;
   std::uint32_t globInLif = 0;

   explicit operator bool() const { return *this != EvpnMplsEncapEntry(); }

   // "Hardware::VelkTunnel::EvpnMplsEncapEntry(vlanId=100, intfShortName="Et1", ...)"
   std::string stringValue() const;
   static EvpnMplsEncapEntry fromCharRange(Vorn::CharRange& r);
   // The whole text must be one value.
   static EvpnMplsEncapEntry fromString(std::string_view text) {
      return Vorn::strepToValue<EvpnMplsEncapEntry>(text);
   }

   friend bool operator==(const EvpnMplsEncapEntry&, const EvpnMplsEncapEntry&) = default;
   friend auto operator<=>(const EvpnMplsEncapEntry&, const EvpnMplsEncapEntry&) = default;
};

std::ostream& operator<<(std::ostream& os, const EvpnMplsEncapEntry& e);

extern const Pindle::TypeDescriptor evpnMplsEncapEntryType;

}  // namespace Hardware::VelkTunnel
