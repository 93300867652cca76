/*
 * Tabulates the numbered attributes and methods of the InLIF value types for the reflection layer.
 * The type names are declared first, because a record looks up names through TypeName and an
 * explicit specialization has to come before its first use. The three constexpr tables then pair
 * each number with a C++ member.
 */
#pragma once
// The reflected members of the InLIF layout types: InLifField's and
// InLifParser's attributes and decoders, InLifAdditionalData's values.

#include "VelkTcam/FeatureTypes.h"
#include "VelkTcam/InLifData.h"
#include "VelkTunnel/Cli/InLifAdditionalData.h"
#include "VelkTunnel/Cli/InLifField.h"
#include "VelkTunnel/Cli/InLifParser.h"
#include "VelkTunnel/Cli/ValueMembers.h"

// These macros specialize templates of the Handlers namespace, so they stand at global scope,
// before the LabelSharing namespace opens.
VELK_TYPE_NAME(VelkTcam::InLifFeatureType, "VelkTcam::InLifFeatureType");
// Besides the name, this gives the type an Arg that reads it in place as a const reference, which
// is how parse and parsePolicer receive it.
VELK_ARG_BY_REFERENCE(VelkTcam::InLifData, "VelkTcam::InLifData");
VELK_TYPE_NAME(Hardware::VelkTunnel::LabelSharing::InLifField,
               Hardware::VelkTunnel::LabelSharing::inLifFieldTypeName);
VELK_TYPE_NAME(Hardware::VelkTunnel::LabelSharing::InLifAdditionalData,
               Hardware::VelkTunnel::LabelSharing::inLifAdditionalDataTypeName);

namespace Hardware::VelkTunnel::LabelSharing {

// The argument names follow each method's parameter order; in parsePolicer the meter flag sits
// between payload and inLifDataInfo.
inline constexpr Pindle::MemberRecord inLifFieldMembers[] = {
    VELK_VALUE_ATTRIBUTE(2, InLifField, width),
    VELK_VALUE_ATTRIBUTE(3, InLifField, offset),
    VELK_VALUE_ATTRIBUTE(4, InLifField, lifFeatureType),
    VELK_VALUE_METHOD(5, InLifField, parse, "payload", "inLifDataInfo"),
    VELK_VALUE_METHOD(6, InLifField, parsePolicer, "payload", "policerB", "inLifDataInfo"),
};

// Numbers 2 to 10 match those of the same-named attributes in inLifParserMembers, so a decoded
// value carries the number of the field it came from.
inline constexpr Pindle::MemberRecord inLifAdditionalDataMembers[] = {
    VELK_VALUE_ATTRIBUTE(2, InLifAdditionalData, ipv4),
    VELK_VALUE_ATTRIBUTE(3, InLifAdditionalData, ipv6),
    VELK_VALUE_ATTRIBUTE(4, InLifAdditionalData, qos),
    VELK_VALUE_ATTRIBUTE(5, InLifAdditionalData, pbr),
    VELK_VALUE_ATTRIBUTE(6, InLifAdditionalData, macl),
    VELK_VALUE_ATTRIBUTE(7, InLifAdditionalData, policerIdxMeterA),
    VELK_VALUE_ATTRIBUTE(8, InLifAdditionalData, l2PF),
    VELK_VALUE_ATTRIBUTE(9, InLifAdditionalData, policerIdxMeterB),
    VELK_VALUE_ATTRIBUTE(10, InLifAdditionalData, sflowSubintf),
};

// InLifParser gets its type name in MemberArgs.h; declaring it here again would redefine the
// specialization.
inline constexpr Pindle::MemberRecord inLifParserMembers[] = {
    VELK_VALUE_ATTRIBUTE(2, InLifParser, ipv4),
    VELK_VALUE_ATTRIBUTE(3, InLifParser, ipv6),
    VELK_VALUE_ATTRIBUTE(4, InLifParser, qos),
    VELK_VALUE_ATTRIBUTE(5, InLifParser, pbr),
    VELK_VALUE_ATTRIBUTE(6, InLifParser, macl),
    VELK_VALUE_ATTRIBUTE(7, InLifParser, policerIdxMeterA),
    VELK_VALUE_ATTRIBUTE(8, InLifParser, l2PF),
    VELK_VALUE_ATTRIBUTE(9, InLifParser, policerIdxMeterB),
    VELK_VALUE_ATTRIBUTE(10, InLifParser, sflowSubintf),
    VELK_VALUE_METHOD(11, InLifParser, parse, "payload", "inLifDataInfo"),
    VELK_VALUE_METHOD(12, InLifParser, inLifParser),
};

}  // namespace Hardware::VelkTunnel::LabelSharing
