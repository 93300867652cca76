#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VelkTcam {

// TCAM-sharing feature of an ISEM label-sharing entry.
enum class ISemFeatureType : std::uint8_t {
   none = 0,
   qos = 1,
   pbr = 2,
   v4 = 3,
   v6 = 4,
   v6Egress = 5,
   flowspec = 6,
};

// TCAM-sharing feature whose qualifier holds a value of the InLIF data word;
// numbered as the TCAM database numbers its features.
enum class InLifFeatureType : std::uint8_t {};

// The feature's name, "inLifV4" for 24; "inLifFeature<N>" for a number the
// TCAM database does not name.
std::string stringValue(InLifFeatureType type);
// The feature of a name or a decimal number up to 255; nothing otherwise.
std::optional<InLifFeatureType> inLifFeatureTypeFromString(std::string_view text) noexcept;

}  // namespace VelkTcam
