#pragma once
// A VXLAN network identifier as the configuration holds it: every 32-bit
// value but the largest, which stands for none and cannot be made.

#include <compare>
#include <cstdint>
#include <string>

namespace Vxlan {

class VniExt {
public:
   static constexpr std::uint32_t min = 0;
   static constexpr std::uint32_t max = 0xFFFFFFFEu;

   constexpr VniExt() noexcept = default;
   // "Vxlan::VniExt::value < Vxlan::VniExt::min or > Vxlan::VniExt::max not
   // allowed" for 0xFFFFFFFF.
   explicit VniExt(std::uint32_t value);

   constexpr std::uint32_t value() const noexcept { return value_; }

   // The VNI's text in the notation the controller configuration chooses:
   // flag 0 is decimal ("5000"); any other flag is lowercase hexadecimal with
   // "0x" ("0x1388", at most 10 characters).
   std::string stringValue(std::uint8_t flag) const;

   friend constexpr bool operator==(VniExt, VniExt) noexcept = default;
   friend constexpr auto operator<=>(VniExt, VniExt) noexcept = default;

private:
   std::uint32_t value_ = 0;
};

}  // namespace Vxlan
