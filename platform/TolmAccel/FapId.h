#pragma once
// The FAP an exact-match entry is read on: 0 to 127, with 127 the all-FAPs id
// (an entry that is the same on every FAP) and 128 the null id.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>

#include "Hardware/Velk/Types.h"

namespace TolmAccel {

class FapId {
public:
   static constexpr std::uint8_t min = 0;
   static constexpr std::uint8_t allFapsValue = 127;
   static constexpr std::uint8_t nullValue = 128;

   // The null id.
   constexpr FapId() noexcept = default;
   // Raises Pindle::RangeException for a value above the null id.
   explicit FapId(std::uint32_t value) {
      if (value > nullValue) throwRange();
      value_ = static_cast<std::uint8_t>(value);
   }

   // A chip-status FAP id, range-checked whole: narrowing first would read the
   // null id 0x800 and FAP 256 as FAP 0. Every conversion goes through here.
   static FapId fromVelk(Hardware::Velk::FapId id) { return FapId(std::uint32_t{id}); }
   static constexpr FapId null() noexcept { return FapId(); }
   static FapId allFaps() noexcept { return FapId(allFapsValue); }

   constexpr std::uint8_t value() const noexcept { return value_; }
   constexpr bool isNull() const noexcept { return value_ == nullValue; }
   std::string stringValue() const { return std::to_string(value_); }

   friend constexpr bool operator==(FapId, FapId) noexcept = default;
   friend constexpr auto operator<=>(FapId, FapId) noexcept = default;

private:
   [[noreturn]] static void throwRange();

   std::uint8_t value_ = nullValue;
};

std::ostream& operator<<(std::ostream& os, FapId id);

}  // namespace TolmAccel
