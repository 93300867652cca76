#pragma once
#include <cstdint>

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

}  // namespace VelkTcam
