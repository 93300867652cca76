#pragma once
// What the EVPN-MPLS decapsulation view collects before it prints: the part
// common to every label-terminating entry, the Layer-2 entry (IMET or EVPN
// label of a bridged service), the per-VLAN part of a VLAN-aware service label
// and the Layer-3 entry (a label that ends in a VRF).
//
// Fields compare in declaration order, a derived entry's base fields first;
// an entry is true when it differs from its default. The text form names the
// attributes in that order, enums by their enumerators' names.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "L3/VrfName.h"
#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/EvpnMplsDecapEnums.h"
#include "VelkTunnel/Cli/ValueAttribute.h"
#include "Vorn/ValueText.h"
#include "Zonet/MplsLabel.h"

namespace Hardware::VelkTunnel {

struct EvpnMplsDecapEntry {
   Zonet::MplsLabel label;
   std::uint8_t bottomOfStack = 0;
   std::uint8_t lifBank = 0;
   std::uint32_t lifIndex = 0;

   static constexpr ValueAttribute attributes[] = {
       {"label", 2}, {"bottomOfStack", 3}, {"lifBank", 4}, {"lifIndex", 5}};

   explicit operator bool() const { return *this != EvpnMplsDecapEntry(); }
   // "Hardware::VelkTunnel::EvpnMplsDecapEntry(label=100, bottomOfStack=1, lifBank=3, lifIndex=7)"
   std::string stringValue() const;
   static EvpnMplsDecapEntry fromCharRange(Vorn::CharRange& r);
   static EvpnMplsDecapEntry fromString(std::string_view text) {
      return Vorn::strepToValue<EvpnMplsDecapEntry>(text);
   }

   friend bool operator==(const EvpnMplsDecapEntry&, const EvpnMplsDecapEntry&) = default;
   friend auto operator<=>(const EvpnMplsDecapEntry&, const EvpnMplsDecapEntry&) = default;
};

struct L2EvpnMplsDecapEntry : EvpnMplsDecapEntry {
   L2EvpnMplsDecapLabelType labelType = L2EvpnMplsDecapLabelType::imetLabel;
   std::uint16_t innerTag = 0;
   std::uint16_t vlan = 0;
   std::uint32_t destination = 0;
   std::uint32_t inLifProfile = 0;

   // The derived type's own attributes; the base's come before them.
   static constexpr ValueAttribute attributes[] = {{"labelType", 130},
                                                   {"innerTag", 131},
                                                   {"vlan", 132},
                                                   {"destination", 133},
                                                   {"inLifProfile", 134}};

   explicit operator bool() const { return *this != L2EvpnMplsDecapEntry(); }
   std::string stringValue() const;
   static L2EvpnMplsDecapEntry fromCharRange(Vorn::CharRange& r);
   static L2EvpnMplsDecapEntry fromString(std::string_view text) {
      return Vorn::strepToValue<L2EvpnMplsDecapEntry>(text);
   }

   friend bool operator==(const L2EvpnMplsDecapEntry&, const L2EvpnMplsDecapEntry&) = default;
   friend auto operator<=>(const L2EvpnMplsDecapEntry&, const L2EvpnMplsDecapEntry&) = default;
};

struct L2EvpnMplsVlanAwareDecapEntry {
   std::uint16_t innerTag = 0;
   std::uint16_t vlan = 0;
   std::uint32_t destination = 0;
   std::uint32_t inLifProfile = 0;

   static constexpr ValueAttribute attributes[] = {
       {"innerTag", 2}, {"vlan", 3}, {"destination", 4}, {"inLifProfile", 5}};

   explicit operator bool() const { return *this != L2EvpnMplsVlanAwareDecapEntry(); }
   std::string stringValue() const;
   static L2EvpnMplsVlanAwareDecapEntry fromCharRange(Vorn::CharRange& r);
   static L2EvpnMplsVlanAwareDecapEntry fromString(std::string_view text) {
      return Vorn::strepToValue<L2EvpnMplsVlanAwareDecapEntry>(text);
   }

   friend bool operator==(const L2EvpnMplsVlanAwareDecapEntry&,
                          const L2EvpnMplsVlanAwareDecapEntry&) = default;
   friend auto operator<=>(const L2EvpnMplsVlanAwareDecapEntry&,
                           const L2EvpnMplsVlanAwareDecapEntry&) = default;
};

// The order of VRF names: "default" before every other name, the others by
// their text.
std::strong_ordering compareVrfName(std::string_view a, std::string_view b) noexcept;

struct L3EvpnMplsDecapEntry : EvpnMplsDecapEntry {
   L3EvpnMplsDecapPayloadType payloadType = L3EvpnMplsDecapPayloadType::mplsPayload;
   L3::VrfName vrfName;
   std::uint32_t rifIndex = 0;

   static constexpr ValueAttribute attributes[] = {
       {"payloadType", 130}, {"vrfName", 131}, {"rifIndex", 132}};

   explicit operator bool() const { return *this != L3EvpnMplsDecapEntry(); }
   std::string stringValue() const;
   // A vrfName of more than 100 bytes raises the range exception.
   static L3EvpnMplsDecapEntry fromCharRange(Vorn::CharRange& r);
   static L3EvpnMplsDecapEntry fromString(std::string_view text) {
      return Vorn::strepToValue<L3EvpnMplsDecapEntry>(text);
   }

   friend bool operator==(const L3EvpnMplsDecapEntry&, const L3EvpnMplsDecapEntry&) = default;
   // Base, payload type, VRF name in compareVrfName's order, RIF index.
   friend std::strong_ordering operator<=>(const L3EvpnMplsDecapEntry& a,
                                           const L3EvpnMplsDecapEntry& b) noexcept;
};

std::ostream& operator<<(std::ostream& os, const EvpnMplsDecapEntry& e);
std::ostream& operator<<(std::ostream& os, const L2EvpnMplsDecapEntry& e);
std::ostream& operator<<(std::ostream& os, const L2EvpnMplsVlanAwareDecapEntry& e);
std::ostream& operator<<(std::ostream& os, const L3EvpnMplsDecapEntry& e);

extern const Pindle::TypeDescriptor evpnMplsDecapEntryType;
extern const Pindle::TypeDescriptor l2EvpnMplsDecapEntryType;
extern const Pindle::TypeDescriptor l2EvpnMplsVlanAwareDecapEntryType;
extern const Pindle::TypeDescriptor l3EvpnMplsDecapEntryType;

}  // namespace Hardware::VelkTunnel
