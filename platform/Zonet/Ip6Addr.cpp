/*
 * Reads, writes and hashes 128-bit IPv6 addresses kept as 16 bytes, most significant first.
 * Parsing splits the text at "::", lets parseGroups turn each side into 16-bit groups, fills the
 * gap with zeros and stores the eight groups as bytes. Writing goes the other way and rebuilds the
 * groups from the bytes. A dotted IPv4 tail is handed to IpAddr in both directions, so its rules
 * on octets apply here too.
 */
#include "Zonet/Ip6Addr.h"

#include <algorithm>
#include <bit>
#include <ostream>
#include <vector>

#include "Zonet/Hash.h"
#include "Zonet/IpAddr.h"

namespace Zonet {

namespace {

int hexDigit(char c) noexcept {
   if (c >= '0' && c <= '9') return c - '0';
   if (c >= 'a' && c <= 'f') return c - 'a' + 10;
   if (c >= 'A' && c <= 'F') return c - 'A' + 10;
   return -1;
}

// Parses "g:g:...:g" (every group present, the last one possibly a dotted
// IPv4 address when v4Tail) and appends the 16-bit groups; false on bad text.
bool parseGroups(std::string_view s, bool v4Tail, std::vector<std::uint16_t>& out) {
   // Each pass takes the text up to the next colon. An empty group is refused, so a leading,
   // trailing or doubled colon fails here.
   while (true) {
      auto colon = s.find(':');
      std::string_view g = s.substr(0, colon);
      bool last = colon == std::string_view::npos;
      if (last && v4Tail && g.find('.') != std::string_view::npos) {
         auto v4 = IpAddr::parse(g);
         if (!v4) return false;
         out.push_back(static_cast<std::uint16_t>(v4->value() >> 16));
         out.push_back(static_cast<std::uint16_t>(v4->value() & 0xffff));
         return true;
      }
      if (g.empty() || g.size() > 4) return false;
      unsigned v = 0;
      for (char c : g) {
         int d = hexDigit(c);
         if (d < 0) return false;
         v = (v << 4) | static_cast<unsigned>(d);
      }
      out.push_back(static_cast<std::uint16_t>(v));
      if (out.size() > 8) return false;
      if (last) return true;
      s.remove_prefix(colon + 1);
   }
}

}  // namespace

Ip6Addr Ip6Addr::fromWords(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2,
                           std::uint32_t w3) noexcept {
   Bytes b{};
   const std::uint32_t words[4] = {w0, w1, w2, w3};
   for (unsigned i = 0; i < 16; ++i)
      b[i] = static_cast<std::uint8_t>(words[i / 4] >> (24 - 8 * (i % 4)));
   return Ip6Addr(b);
}

std::optional<Ip6Addr> Ip6Addr::parse(std::string_view text) {
   std::vector<std::uint16_t> head, tail;
   auto gap = text.find("::");
   if (gap == std::string_view::npos) {
      if (!parseGroups(text, true, head) || head.size() != 8) return std::nullopt;
   } else {
      std::string_view before = text.substr(0, gap), after = text.substr(gap + 2);
      if (after.find("::") != std::string_view::npos) return std::nullopt;
      // Dotted IPv4 is refused before the gap, since those digits stand for the last 32 bits of
      // the address.
      if (!before.empty() && !parseGroups(before, false, head)) return std::nullopt;
      if (!after.empty() && !parseGroups(after, true, tail)) return std::nullopt;
      // "::" stands for at least one zero group.
      if (head.size() + tail.size() > 7) return std::nullopt;
      // Pads head so that the tail ends at the eighth group: "1::2:3" has one head and two tail
      // groups, so head grows to 6, five of them zero.
      head.resize(8 - tail.size(), 0);
      head.insert(head.end(), tail.begin(), tail.end());
   }
   Bytes b{};
   for (unsigned i = 0; i < 8; ++i) {
      b[2 * i] = static_cast<std::uint8_t>(head[i] >> 8);
      b[2 * i + 1] = static_cast<std::uint8_t>(head[i] & 0xff);
   }
   return Ip6Addr(b);
}

std::uint32_t Ip6Addr::word(unsigned i) const noexcept {
   if (i >= 4) return 0;
   return static_cast<std::uint32_t>(bytes_[4 * i]) << 24 |
          static_cast<std::uint32_t>(bytes_[4 * i + 1]) << 16 |
          static_cast<std::uint32_t>(bytes_[4 * i + 2]) << 8 | bytes_[4 * i + 3];
}

std::uint16_t Ip6Addr::group(unsigned i) const noexcept {
   if (i >= 8) return 0;
   return static_cast<std::uint16_t>(bytes_[2 * i] << 8 | bytes_[2 * i + 1]);
}

bool Ip6Addr::isV4Mapped() const noexcept {
   for (unsigned i = 0; i < 10; ++i) {
      if (bytes_[i] != 0) return false;
   }
   return bytes_[10] == 0xff && bytes_[11] == 0xff;
}

std::size_t Ip6Addr::writeText(char* out) const noexcept {
   char* at = out;
   if (isV4Mapped()) {
      const std::string v4 = IpAddr(word(3)).stringValue();
      at = std::copy_n("::ffff:", 7, at);
      return static_cast<std::size_t>(std::copy(v4.begin(), v4.end(), at) - out);
   }
   std::uint16_t groups[8];
   for (int i = 0; i < 8; ++i)
      groups[i] = static_cast<std::uint16_t>(bytes_[2 * i] << 8 | bytes_[2 * i + 1]);
   // The longest run of zero groups, two at least; the first one on a tie.
   int bestStart = -1, bestLen = 1;
   for (int i = 0; i < 8;) {
      if (groups[i] != 0) {
         ++i;
         continue;
      }
      int j = i;
      while (j < 8 && groups[j] == 0) ++j;
      // bestLen starts at 1, so a lone zero group does not win and is written as "0"; the strict
      // comparison keeps the earlier run.
      if (j - i > bestLen) {
         bestStart = i;
         bestLen = j - i;
      }
      i = j;
   }
   static constexpr char hex[] = "0123456789abcdef";
   for (int i = 0; i < 8; ++i) {
      if (i == bestStart) {
         *at++ = ':';
         *at++ = ':';
         // The loop's own ++i steps over the last group of the run.
         i += bestLen - 1;
         continue;
      }
      // No separator at the start or straight after "::", which already ends in a colon.
      if (at != out && at[-1] != ':') *at++ = ':';
      const std::uint16_t g = groups[i];
      // Its digits without leading zeros, counted from its bit width.
      const int digits = g == 0 ? 1 : (std::bit_width(g) + 3) / 4;
      // For 0x01a0 the bit width is 9, so digits is 3 and the shifts 8, 4 and 0 give "1a0".
      for (int d = digits - 1; d >= 0; --d) *at++ = hex[(g >> (4 * d)) & 0xf];
   }
   return static_cast<std::size_t>(at - out);
}

std::string Ip6Addr::stringValue() const {
   char text[maxTextLength];
   return std::string(text, writeText(text));
}

std::size_t Ip6Addr::hash(std::size_t seed) const noexcept {
   std::uint64_t hi = static_cast<std::uint64_t>(word(0)) << 32 | word(1);
   std::uint64_t lo = static_cast<std::uint64_t>(word(2)) << 32 | word(3);
   // The high half is mixed first and its result seeds the low half.
   return hashMix(hashMix(seed, hi), lo);
}

std::ostream& operator<<(std::ostream& os, const Ip6Addr& a) {
   return os << a.stringValue();
}

}  // namespace Zonet
