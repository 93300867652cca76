/*
 * Builds a VLAN domain from a 32-bit number, accepting 0 to 512.
 */
#include "Hardware/Velk/VlanDomain.h"

#include "Pindle/Exceptions.h"

namespace Hardware::Velk {

VlanDomain::VlanDomain(std::uint32_t value) {
   if (value > vlanDomainMax) {
      throw Pindle::RangeException("Hardware::Velk::VlanDomain", "value",
                                   "Hardware::Velk::VlanDomain::vlanDomainMin",
                                   "Hardware::Velk::VlanDomain::vlanDomainMax");
   }
   // Narrowed only after the check, as 65536 would otherwise turn into domain 0.
   value_ = static_cast<std::uint16_t>(value);
}

}  // namespace Hardware::Velk
