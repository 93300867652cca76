#pragma once
// VLAN id value types. Each is 16 bits wide and checked when made from a number:
// VlanId is a VLAN (1 to 4094), VlanIdOrNone adds 0 for none, VlanIdOrAnyOrNone
// adds 4095 for any. Out of range raises Pindle::RangeException naming the type
// and its bounds.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "Vorn/ValueText.h"

namespace Bridging {

class VlanId {
public:
   static constexpr std::uint16_t min = 1;
   static constexpr std::uint16_t max = 4094;

   // The lowest VLAN.
   constexpr VlanId() noexcept = default;
   // "Bridging::VlanId::value < 1 or > 4094 not allowed" out of range.
   explicit VlanId(std::uint32_t value);

   constexpr std::uint16_t value() const noexcept { return value_; }
   std::string stringValue() const { return std::to_string(value_); }

   friend constexpr bool operator==(VlanId, VlanId) noexcept = default;
   friend constexpr auto operator<=>(VlanId, VlanId) noexcept = default;

private:
   std::uint16_t value_ = min;
};

class VlanIdOrNone {
public:
   static constexpr std::uint16_t none = 0;
   static constexpr std::uint16_t max = 4094;

   constexpr VlanIdOrNone() noexcept = default;
   // "Bridging::VlanIdOrNone::value > 4094 not allowed" out of range.
   explicit VlanIdOrNone(std::uint32_t value);
   constexpr VlanIdOrNone(VlanId id) noexcept : value_(id.value()) {}

   constexpr std::uint16_t value() const noexcept { return value_; }
   constexpr bool isNone() const noexcept { return value_ == none; }
   std::string stringValue() const { return std::to_string(value_); }
   // Reads a decimal number; the range exception above 4094.
   static VlanIdOrNone fromCharRange(Vorn::CharRange& r);

   friend constexpr bool operator==(VlanIdOrNone, VlanIdOrNone) noexcept = default;
   friend constexpr auto operator<=>(VlanIdOrNone, VlanIdOrNone) noexcept = default;

private:
   std::uint16_t value_ = none;
};

class VlanIdOrAnyOrNone {
public:
   static constexpr std::uint16_t none = 0;
   static constexpr std::uint16_t any = 4095;
   static constexpr std::uint16_t max = 4095;

   constexpr VlanIdOrAnyOrNone() noexcept = default;
   // "Bridging::VlanIdOrAnyOrNone::value > 4095 not allowed" out of range.
   explicit VlanIdOrAnyOrNone(std::uint32_t value);
   constexpr VlanIdOrAnyOrNone(VlanId id) noexcept : value_(id.value()) {}

   constexpr std::uint16_t value() const noexcept { return value_; }
   constexpr bool isNone() const noexcept { return value_ == none; }
   constexpr bool isAny() const noexcept { return value_ == any; }
   std::string stringValue() const { return std::to_string(value_); }

   friend constexpr bool operator==(VlanIdOrAnyOrNone, VlanIdOrAnyOrNone) noexcept = default;
   friend constexpr auto operator<=>(VlanIdOrAnyOrNone, VlanIdOrAnyOrNone) noexcept = default;

private:
   std::uint16_t value_ = none;
};

// Read raw by the dispatcher at their width.
static_assert(sizeof(VlanId) == 2 && sizeof(VlanIdOrNone) == 2 && sizeof(VlanIdOrAnyOrNone) == 2);

}  // namespace Bridging

template <>
struct std::hash<Bridging::VlanId> {
   std::size_t operator()(Bridging::VlanId v) const noexcept {
      return std::hash<std::uint16_t>()(v.value());
   }
};
