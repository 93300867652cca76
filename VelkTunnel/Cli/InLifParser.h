#pragma once
#include <compare>
#include <string>

#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/InLifField.h"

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

   friend bool operator==(const InLifParser&, const InLifParser&) = default;
   friend auto operator<=>(const InLifParser&, const InLifParser&) = default;
   explicit operator bool() const noexcept { return *this != InLifParser{}; }

   // "ipv4=(width=10 offset=0 lifFeatureType=24) ipv6=(...) ..." in field order.
   std::string stringValue() const;

   // The built-in layout, what a host normally creates the command entity with.
   static InLifParser inLifParser();
};

extern const Pindle::TypeDescriptor inLifParserType;

}  // namespace Hardware::VelkTunnel::LabelSharing
