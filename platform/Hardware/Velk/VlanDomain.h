#pragma once
#include <cstdint>

namespace Hardware::Velk {

// A port's VLAN domain, at most 512. Out of range raises Pindle::RangeException
// "Hardware::Velk::VlanDomain::value < Hardware::Velk::VlanDomain::vlanDomainMin
// or > Hardware::Velk::VlanDomain::vlanDomainMax not allowed".
class VlanDomain {
public:
   static constexpr std::uint16_t vlanDomainMin = 0;
   static constexpr std::uint16_t vlanDomainMax = 512;

   constexpr VlanDomain() noexcept = default;
   explicit VlanDomain(std::uint32_t value);

   constexpr std::uint16_t value() const noexcept { return value_; }

   friend constexpr bool operator==(VlanDomain, VlanDomain) noexcept = default;

private:
   std::uint16_t value_ = 0;
};

}  // namespace Hardware::Velk
