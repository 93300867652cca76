#pragma once
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Pindle/Inspect.h"
#include "VelkTcam/InLifData.h"
#include "VelkTunnel/Cli/InLifAdditionalData.h"
#include "VelkTunnel/Cli/InLifField.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel::LabelSharing {

// The InLIF layout of the label-sharing features: one field per feature.
struct InLifParser {
   InLifField ipv4;
   InLifField ipv6;
   InLifField qos;
   InLifField pbr;
   InLifField macl;
   InLifField policerIdxMeterA;
   InLifField l2PF;
   InLifField policerIdxMeterB;
   InLifField sflowSubintf;

   // The nine values of payload; where each sits comes from inLifDataInfo.
   InLifAdditionalData parse(std::uint64_t payload, const VelkTcam::InLifData& inLifDataInfo) const;

   friend bool operator==(const InLifParser&, const InLifParser&) = default;
   friend auto operator<=>(const InLifParser&, const InLifParser&) = default;
   explicit operator bool() const noexcept { return *this != InLifParser{}; }

   // "Hardware::VelkTunnel::LabelSharing::InLifParser(ipv4=Hardware::...InLifField(...), ...)"
   // in field order.
   std::string stringValue() const;
   static InLifParser fromCharRange(Vorn::CharRange& r);
   static InLifParser fromString(std::string_view text) {
      return Vorn::strepToValue<InLifParser>(text);
   }

   // The built-in layout, what a host normally creates the command entity with.
   static InLifParser inLifParser();
};

std::ostream& operator<<(std::ostream& os, const InLifParser& p);

inline constexpr const char* inLifParserTypeName =
    "Hardware::VelkTunnel::LabelSharing::InLifParser";
// Its descriptor, with its members, is the module's (CliModule.cpp).
extern const Pindle::TypeDescriptor inLifParserType;

}  // namespace Hardware::VelkTunnel::LabelSharing
