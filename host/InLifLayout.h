#pragma once
// The InLIF field layout the entity is created with, in the value form the
// reflective creator reads (nine fields of width, offset and feature type, one
// byte each). The host holds its own copy of the built-in layout, as a command
// line built against the type definitions would; a test keeps it equal to the
// library's.

#include <array>
#include <cstdint>

namespace velkshow {

struct InLifFieldValue {
   std::uint8_t width = 0;
   std::uint8_t offset = 0;
   std::uint8_t lifFeatureType = 0;
};

// ipv4, ipv6, qos, pbr, macl, policerIdxMeterA, l2PF, policerIdxMeterB, sflowSubintf.
using InLifLayout = std::array<InLifFieldValue, 9>;

inline constexpr InLifLayout defaultInLifLayout = {{{10, 0, 24},
                                                    {10, 10, 25},
                                                    {10, 20, 29},
                                                    {15, 30, 26},
                                                    {19, 45, 20},
                                                    {18, 0, 15},
                                                    {5, 37, 18},
                                                    {12, 44, 13},
                                                    {1, 55, 35}}};

}  // namespace velkshow
