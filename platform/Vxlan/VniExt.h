#pragma once
// A VXLAN network identifier as the configuration holds it: every 32-bit
// value but the largest, which stands for none and cannot be made.

#include <bit>
#include <charconv>
#include <compare>
#include <cstddef>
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
   explicit VniExt(std::uint32_t value) : value_(value) {
      if (value > max) [[unlikely]]
         outOfRange();
   }

   constexpr std::uint32_t value() const noexcept { return value_; }

   // The VNI's text in the notation the controller configuration chooses:
   // flag 0 is decimal ("5000"); any other flag is lowercase hexadecimal with
   // "0x" ("0x1388", at most 10 characters).
   std::string stringValue(std::uint8_t flag) const;
   // That text's length, and the text written at out (no terminator); for
   // the tables, which write their cells in place.
   constexpr std::size_t textSize(std::uint8_t flag) const noexcept {
      const std::uint32_t v = value_ | 1;
      if (flag != 0) return 2 + (static_cast<std::size_t>(std::bit_width(v)) + 3) / 4;
      // From the bit width, then one comparison: no division per digit.
      constexpr std::uint32_t powers[] = {1,      10,      100,      1000,      10000,
                                          100000, 1000000, 10000000, 100000000, 1000000000};
      const auto t = static_cast<std::size_t>((std::bit_width(v) * 1233) >> 12);
      return t + 1 - (v < powers[t] ? 1 : 0);
   }
   void textInto(std::uint8_t flag, char* out) const noexcept {
      if (flag == 0) {
         std::to_chars(out, out + textSize(0), value_);
         return;
      }
      out[0] = '0';
      out[1] = 'x';
      std::to_chars(out + 2, out + textSize(flag), value_, 16);
   }

   friend constexpr bool operator==(VniExt, VniExt) noexcept = default;
   friend constexpr auto operator<=>(VniExt, VniExt) noexcept = default;

private:
   [[noreturn]] static void outOfRange();

   std::uint32_t value_ = 0;
};

}  // namespace Vxlan
