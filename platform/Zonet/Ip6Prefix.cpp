/*
 * Builds, parses, writes and hashes IPv6 addresses paired with a length of 0 to 128. Both types
 * share parseWithLen for reading text and checkedLen for the range. They part at construction:
 * Ip6Prefix clears the bits past the length through masked, while Ip6AddrWithMask keeps them, so
 * "2001:db8::1/32" is written back as "2001:db8::/32" by the first and unchanged by the second.
 */
#include "Zonet/Ip6Prefix.h"

#include <charconv>
#include <ostream>

#include "Pindle/Exceptions.h"
#include "Zonet/Hash.h"

namespace Zonet {

namespace {

std::uint8_t checkedLen(unsigned len, std::string_view type) {
   if (len > Ip6Prefix::maxLen) throw Pindle::RangeException(type, "len", "0", "128");
   return static_cast<std::uint8_t>(len);
}

Ip6Addr masked(const Ip6Addr& a, unsigned len) noexcept {
   Ip6Addr::Bytes b = a.bytes();
   for (unsigned i = 0; i < 16; ++i) {
      // keep is the number of leading bits that byte i retains. For len 20 the bytes keep 8, 8, 4
      // and then 0, and 0xff00 >> 4 cut to a byte is the mask 0xf0.
      unsigned keep = len >= 8 * (i + 1) ? 8 : (len > 8 * i ? len - 8 * i : 0);
      b[i] &= static_cast<std::uint8_t>(0xff00u >> keep);
   }
   return Ip6Addr(b);
}

// "address/length"; false when the text is anything else.
bool parseWithLen(std::string_view text, Ip6Addr& address, unsigned& len) {
   auto slash = text.rfind('/');
   if (slash == std::string_view::npos) return false;
   auto a = Ip6Addr::parse(text.substr(0, slash));
   std::string_view digits = text.substr(slash + 1);
   // Three digits at most keep v below 1000, so the sum cannot overflow before the range test.
   if (!a || digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0'))
      return false;
   unsigned v = 0;
   for (char c : digits) {
      if (c < '0' || c > '9') return false;
      v = v * 10 + static_cast<unsigned>(c - '0');
   }
   if (v > Ip6Prefix::maxLen) return false;
   address = *a;
   len = v;
   return true;
}

}  // namespace

// address_ is initialised first, so checkedLen throws before the cast to eight bits could turn 256
// into 0.
Ip6Prefix::Ip6Prefix(const Ip6Addr& address, unsigned len)
    : address_(masked(address, checkedLen(len, "Zonet::Ip6Prefix"))),
      len_(static_cast<std::uint8_t>(len)) {}

std::optional<Ip6Prefix> Ip6Prefix::parse(std::string_view text) {
   Ip6Addr a;
   unsigned len = 0;
   if (!parseWithLen(text, a, len)) return std::nullopt;
   return Ip6Prefix(a, len);
}

bool Ip6Prefix::contains(const Ip6Addr& a) const noexcept {
   // Comparing whole addresses works because address_ has no bits set past the length; length 0
   // matches any address.
   return masked(a, len_) == address_;
}

std::string Ip6Prefix::stringValue() const {
   return address_.stringValue() + "/" + std::to_string(len_);
}

std::size_t Ip6Prefix::hash(std::size_t seed) const noexcept {
   return hashMix(address_.hash(seed), len_);
}

Ip6AddrWithMask::Ip6AddrWithMask(const Ip6Addr& address, unsigned len)
    : address_(address), len_(checkedLen(len, "Zonet::Ip6AddrWithMask")) {}

std::optional<Ip6AddrWithMask> Ip6AddrWithMask::parse(std::string_view text) {
   Ip6Addr a;
   unsigned len = 0;
   if (!parseWithLen(text, a, len)) return std::nullopt;
   return Ip6AddrWithMask(a, len);
}

std::string Ip6AddrWithMask::stringValue() const {
   char text[maxTextLength];
   return std::string(text, writeText(text));
}

std::size_t Ip6AddrWithMask::writeText(char* out) const noexcept {
   char* at = out + address_.writeText(out);
   *at++ = '/';
   // Three characters hold the largest length, 128.
   return static_cast<std::size_t>(std::to_chars(at, at + 3, unsigned{len_}).ptr - out);
}

std::size_t Ip6AddrWithMask::hash(std::size_t seed) const noexcept {
   return hashMix(address_.hash(seed), len_);
}

std::ostream& operator<<(std::ostream& os, const Ip6Prefix& p) {
   return os << p.stringValue();
}
std::ostream& operator<<(std::ostream& os, const Ip6AddrWithMask& p) {
   return os << p.stringValue();
}

}  // namespace Zonet
