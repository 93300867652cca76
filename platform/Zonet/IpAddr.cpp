#include "Zonet/IpAddr.h"

#include <charconv>
#include <ostream>

#include "Zonet/Hash.h"

namespace Zonet {

std::optional<IpAddr> IpAddr::parse(std::string_view text) {
   std::uint32_t value = 0;
   for (int octet = 0; octet < 4; ++octet) {
      if (octet) {
         if (text.empty() || text[0] != '.') return std::nullopt;
         text.remove_prefix(1);
      }
      std::size_t n = 0;
      std::uint32_t v = 0;
      // Reads up to four digits so that a fourth is seen and refused below by n > 3; v stays under
      // 10000 and cannot overflow.
      while (n < text.size() && n < 4 && text[n] >= '0' && text[n] <= '9') {
         v = v * 10 + static_cast<std::uint32_t>(text[n] - '0');
         ++n;
      }
      // Leading zeros are refused: some readers take them for octal.
      if (n == 0 || n > 3 || v > 255 || (n > 1 && text[0] == '0')) return std::nullopt;
      value = (value << 8) | v;
      text.remove_prefix(n);
   }
   // Catches text after the fourth octet, such as "1.2.3.4.5".
   if (!text.empty()) return std::nullopt;
   return IpAddr(value);
}

std::string IpAddr::stringValue() const {
   char text[maxTextLength];
   return std::string(text, writeText(text));
}

std::size_t IpAddr::writeText(char* out) const noexcept {
   char* at = out;
   for (int shift = 24; shift >= 0; shift -= 8) {
      if (shift != 24) *at++ = '.';
      at = std::to_chars(at, at + 3, (value_ >> shift) & 0xff).ptr;
   }
   return static_cast<std::size_t>(at - out);
}

std::size_t IpAddr::hash(std::size_t seed) const noexcept {
   return hashMix(seed, value_);
}

std::ostream& operator<<(std::ostream& os, const IpAddr& a) {
   return os << a.stringValue();
}

}  // namespace Zonet
