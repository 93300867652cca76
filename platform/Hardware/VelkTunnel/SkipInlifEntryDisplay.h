#pragma once
// Which InLIF feature values the label-sharing views leave out: the no-label
// value of a feature, all ones in its 16 bits (0xffff), and for the 10-bit
// ACL labels (V4 24, V6 25, QOS 29) their all-ones 0x3ff.

#include <cstdint>

#include "VelkTcam/FeatureTypes.h"

namespace Hardware::VelkTunnel {

constexpr bool skipInlifEntryDisplay(VelkTcam::InLifFeatureType type,
                                     std::uint16_t value) noexcept {
   const auto t = static_cast<std::uint8_t>(type);
   if (value == 0xffff) return true;
   return (t == 24 || t == 25 || t == 29) && value == 0x3ff;
}

}  // namespace Hardware::VelkTunnel
