#pragma once
// The index of an ingress VLAN-editing command: 0 to 127, 128 the null index.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Hardware::Velk {

class IvecIndex {
public:
   static constexpr std::uint16_t min = 0;
   static constexpr std::uint16_t null = 128;

   constexpr IvecIndex() noexcept = default;
   // "Hardware::Velk::IvecIndex::value < Hardware::Velk::IvecIndex::min or >
   // Hardware::Velk::IvecIndex::null not allowed" above the null index.
   explicit IvecIndex(std::uint32_t value);

   constexpr std::uint16_t value() const noexcept { return value_; }

   friend constexpr bool operator==(IvecIndex, IvecIndex) noexcept = default;
   friend constexpr auto operator<=>(IvecIndex, IvecIndex) noexcept = default;

private:
   std::uint16_t value_ = null;
};

}  // namespace Hardware::Velk

template <>
struct std::hash<Hardware::Velk::IvecIndex> {
   std::size_t operator()(Hardware::Velk::IvecIndex v) const noexcept {
      return std::hash<std::uint16_t>()(v.value());
   }
};
