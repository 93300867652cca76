#pragma once
#include <cstdint>

namespace VelkTunnelLib {

// A 20-bit unsigned number.
class U20 {
public:
   static constexpr std::uint32_t max = 0xfffff;

   constexpr U20() noexcept = default;
   // Raises Pindle::RangeException "U20::value < 0 or > 0x000fffff not allowed"
   // above max.
   explicit U20(std::uint32_t value);

   constexpr std::uint32_t value() const noexcept { return value_; }

   friend constexpr bool operator==(U20, U20) noexcept = default;

private:
   std::uint32_t value_ = 0;
};

}  // namespace VelkTunnelLib
