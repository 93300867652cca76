/*
 * Declares a plain value type for the label-sharing values of one InLIF data word, with
 * comparison, a truth test and a text form. The defaulted operators work on the fields directly,
 * so a new field joins them by itself, but the text functions need it added by hand.
 */
#pragma once
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Pindle/Inspect.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel::LabelSharing {

// The label-sharing values decoded from one InLIF data word.
struct InLifAdditionalData {
   std::uint16_t ipv4 = 0;
   std::uint16_t ipv6 = 0;
   std::uint16_t qos = 0;
   std::uint16_t pbr = 0;
   std::uint16_t macl = 0;
   std::uint32_t policerIdxMeterA = 0;
   std::uint16_t l2PF = 0;
   std::uint16_t policerIdxMeterB = 0;
   std::uint8_t sflowSubintf = 0;

   friend bool operator==(const InLifAdditionalData&, const InLifAdditionalData&) = default;
   // Fields compare in declaration order: ipv4 decides first and sflowSubintf last, so moving a
   // field changes the sort order.
   friend auto operator<=>(const InLifAdditionalData&, const InLifAdditionalData&) = default;
   // True as soon as one field is nonzero.
   explicit operator bool() const noexcept { return *this != InLifAdditionalData{}; }

   // "Hardware::VelkTunnel::LabelSharing::InLifAdditionalData(ipv4=1, ipv6=2, ...)"
   std::string stringValue() const;
   static InLifAdditionalData fromCharRange(Vorn::CharRange& r);
   static InLifAdditionalData fromString(std::string_view text) {
      return Vorn::strepToValue<InLifAdditionalData>(text);
   }
};

std::ostream& operator<<(std::ostream& os, const InLifAdditionalData& d);

// Shared by the writer and the parser, so changing it changes the text both use.
inline constexpr const char* inLifAdditionalDataTypeName =
    "Hardware::VelkTunnel::LabelSharing::InLifAdditionalData";
// Its descriptor, with its members, is the module's (CliModule.cpp).
extern const Pindle::TypeDescriptor inLifAdditionalDataType;

}  // namespace Hardware::VelkTunnel::LabelSharing
