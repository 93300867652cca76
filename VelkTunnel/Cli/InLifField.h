#pragma once
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Pindle/Inspect.h"
#include "VelkTcam/FeatureTypes.h"
#include "VelkTcam/InLifData.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel::LabelSharing {

// A feature's value in an InLIF data word: the low 32 bits of the word shifted
// right by the qualifier's offset (modulo 64, so an offset of 64 or more never
// shifts out of range), masked with the qualifier's mask. The parser, the
// text blocks and the JSON writers all read feature values through it.
constexpr std::uint32_t inLifFeatureValue(std::uint64_t word, std::uint16_t offset,
                                          std::uint32_t mask) noexcept {
   return static_cast<std::uint32_t>(word >> (offset % 64)) & mask;
}
inline std::uint32_t inLifFeatureValue(std::uint64_t word,
                                       const VelkTcam::TcamShareQualInfo& qualifier) noexcept {
   return inLifFeatureValue(word, qualifier.offset(), qualifier.mask());
}

// Where one TCAM-sharing feature value sits in the InLIF data word. Decoding
// asks the TCAM database where lifFeatureType's qualifier is; width and offset
// are the layout's own record of it.
struct InLifField {
   std::uint8_t width = 0;
   std::uint8_t offset = 0;
   VelkTcam::InLifFeatureType lifFeatureType{};

   // The raw value of the feature in payload; 0 (traced at level 8) when
   // the layout has no qualifier for it.
   std::uint32_t parse(std::uint64_t payload, const VelkTcam::InLifData& inLifDataInfo) const;
   // A meter index: its valid flag is bit 0 of the raw value. Meter A is the
   // index above bits 0 and 1, 0 when invalid; meter B the value above bit 0
   // with bit 11 set, 0x800 when invalid.
   std::uint32_t parsePolicer(std::uint64_t payload, bool policerB,
                              const VelkTcam::InLifData& inLifDataInfo) const;

   friend bool operator==(const InLifField&, const InLifField&) = default;
   friend auto operator<=>(const InLifField&, const InLifField&) = default;
   explicit operator bool() const noexcept { return *this != InLifField{}; }

   // "Hardware::VelkTunnel::LabelSharing::InLifField(width=10, offset=0, lifFeatureType=24)";
   // lifFeatureType reads a number up to 255 or a feature name.
   std::string stringValue() const;
   static InLifField fromCharRange(Vorn::CharRange& r);
   static InLifField fromString(std::string_view text) {
      return Vorn::strepToValue<InLifField>(text);
   }
};

std::ostream& operator<<(std::ostream& os, const InLifField& f);

// The meter rules on a raw value.
constexpr std::uint32_t policerMeterA(std::uint32_t raw) noexcept {
   return (raw & 1) ? raw >> 2 : 0;
}
constexpr std::uint32_t policerMeterB(std::uint32_t raw) noexcept {
   return (raw & 1) ? (raw >> 1) | 0x800 : 0x800;
}

inline constexpr const char* inLifFieldTypeName = "Hardware::VelkTunnel::LabelSharing::InLifField";
// Its descriptor, with its members, is the module's (CliModule.cpp).
extern const Pindle::TypeDescriptor inLifFieldType;

}  // namespace Hardware::VelkTunnel::LabelSharing
