/*
 * Range checks for the VLAN id types, each made on the 32-bit argument before it is narrowed to 16
 * bits.
 */
#include "Bridging/VlanId.h"

#include "Pindle/Exceptions.h"

namespace Bridging {

VlanId::VlanId(std::uint32_t value) {
   // Testing after the cast would let 65537 through as VLAN 1.
   if (value < min || value > max)
      throw Pindle::RangeException("Bridging::VlanId", "value", "1", "4094");
   value_ = static_cast<std::uint16_t>(value);
}

VlanIdOrNone::VlanIdOrNone(std::uint32_t value) {
   // Its lower bound is 0, so the message names only the upper one.
   if (value > max)
      throw Pindle::RangeException("Bridging::VlanIdOrNone::value > 4094 not allowed");
   value_ = static_cast<std::uint16_t>(value);
}

VlanIdOrNone VlanIdOrNone::fromCharRange(Vorn::CharRange& r) {
   // Parsing at 32 bits leaves the range check to the constructor, so 4095 parses and then throws.
   return VlanIdOrNone(Vorn::readValueText<std::uint32_t>(r));
}

VlanIdOrAnyOrNone::VlanIdOrAnyOrNone(std::uint32_t value) {
   if (value > max)
      throw Pindle::RangeException("Bridging::VlanIdOrAnyOrNone::value > 4095 not allowed");
   value_ = static_cast<std::uint16_t>(value);
}

}  // namespace Bridging
