#pragma once
// The flavours of an SRv6 end behaviour: an 8-bit set. Its text is the
// decimal value of the set; a value above 255 raises Pindle::RangeException
// "Srv6::EndBehaviorFlavors::value < 0 or > 255 not allowed".

#include <compare>
#include <cstdint>
#include <string>

#include "Vorn/ValueText.h"

namespace Srv6 {

class EndBehaviorFlavors {
public:
   static constexpr std::uint8_t psp = 0x01;
   static constexpr std::uint8_t usp = 0x02;
   static constexpr std::uint8_t usd = 0x04;
   static constexpr std::uint8_t nextCsid = 0x08;
   static constexpr std::uint8_t nextOnlyCsid = 0x10;

   constexpr EndBehaviorFlavors() noexcept = default;
   constexpr explicit EndBehaviorFlavors(std::uint8_t value) noexcept : value_(value) {}

   constexpr std::uint8_t value() const noexcept { return value_; }
   constexpr bool has(std::uint8_t flavor) const noexcept { return (value_ & flavor) != 0; }

   std::string stringValue() const { return std::to_string(value_); }
   static EndBehaviorFlavors fromCharRange(Vorn::CharRange& r);

   friend constexpr bool operator==(EndBehaviorFlavors, EndBehaviorFlavors) noexcept = default;
   friend constexpr auto operator<=>(EndBehaviorFlavors, EndBehaviorFlavors) noexcept = default;

private:
   std::uint8_t value_ = 0;
};

}  // namespace Srv6
