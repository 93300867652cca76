#pragma once
// JSON scalars written straight into a print buffer. The ...At forms write at
// a position the caller has reserved room for and return the end.

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "porlet/PorletBuffer.h"

namespace porlet::json {

// Room a number takes at most.
inline constexpr std::size_t maxNumberLength = 20;
// Room a string takes at most: every byte a six-character escape, and quotes.
constexpr std::size_t maxStringLength(std::size_t size) {
   return size * 6 + 2;
}

namespace detail {
// True for bytes that cannot go out as they are.
inline constexpr std::array<bool, 256> needsCare = [] {
   std::array<bool, 256> t{};
   for (int c = 0; c < 256; ++c) t[c] = c < 0x20 || c >= 0x80 || c == '"' || c == '\\';
   return t;
}();
inline constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
char* writeStringTail(char* at, std::string_view rest);
}  // namespace detail

namespace detail {
inline constexpr std::uint64_t ones = 0x0101010101010101u;
inline constexpr std::uint64_t highs = 0x8080808080808080u;
// True when one of the eight bytes of w needs care: below 0x20, from 0x80 on,
// '"' or '\'. A byte equal to c is a zero byte of w ^ (c * ones).
constexpr bool anyNeedsCare(std::uint64_t w) noexcept {
   const std::uint64_t quote = w ^ ('"' * ones), backslash = w ^ ('\\' * ones);
   const std::uint64_t below = (w - 0x20 * ones) | (quote - ones) | (backslash - ones);
   return ((below & ~w) | w) & highs;
}
// The same test on the n bytes (4 to 8) at s, read as their first and last
// four; copied to at when none needs care.
inline bool copiedPlain(char* at, const char* s, std::size_t n) noexcept {
   std::uint32_t head, tail;
   std::memcpy(&head, s, 4);
   std::memcpy(&tail, s + n - 4, 4);
   if (anyNeedsCare(std::uint64_t{tail} << 32 | head)) return false;
   std::memcpy(at, &head, 4);
   std::memcpy(at + n - 4, &tail, 4);
   return true;
}
}  // namespace detail

// A JSON string: quotes, RFC 8259 escapes for '"', '\' and every control
// character; bytes that are not well-formed UTF-8 become U+FFFD, so the
// document stays valid whatever the text holds.
[[gnu::always_inline]] inline char* writeStringAt(char* at, std::string_view text) {
   *at++ = '"';
   std::size_t i = 0;
   const std::size_t size = text.size();
   // Eight bytes at a time while none of them needs care: the room asked for
   // (maxStringLength) holds them.
   for (; i + 8 <= size; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, text.data() + i, 8);
      if (detail::anyNeedsCare(w)) break;
      std::memcpy(at + i, &w, 8);
   }
   // The rest, four to eight bytes, as two overlapping reads; it may reach
   // back over bytes already copied, which it copies again unchanged.
   if (size >= 4 && i < size) {
      const std::size_t from = size - i >= 4 ? i : size - 4;
      const std::size_t n = size - from;
      if (n <= 8 && detail::copiedPlain(at + from, text.data() + from, n)) i = size;
   }
   while (i < size && !detail::needsCare[static_cast<unsigned char>(text[i])]) {
      at[i] = text[i];
      ++i;
   }
   at = i < size ? detail::writeStringTail(at + i, text.substr(i)) : at + i;
   *at++ = '"';
   return at;
}

// From the bit width, then one comparison: no division per digit.
inline std::size_t decimalDigits(std::uint64_t value) {
   static constexpr auto powers = [] {
      std::array<std::uint64_t, 20> p{};
      p[0] = 1;
      for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
      return p;
   }();
   const std::uint64_t x = value | 1;
   const auto t = static_cast<std::size_t>((std::bit_width(x) * 1233) >> 12);
   return t + 1 - (x < powers[t] ? 1 : 0);
}

inline char* writeNumberAt(char* at, std::uint64_t value) {
   // Digits are written in place from the last one back, two at a time.
   char* const end = at + decimalDigits(value);
   char* p = end;
   while (value >= 100) {
      const auto pair = static_cast<unsigned>(value % 100);
      value /= 100;
      p -= 2;
      p[0] = detail::digitPairs[2 * pair];
      p[1] = detail::digitPairs[2 * pair + 1];
   }
   if (value >= 10) {
      p[-2] = detail::digitPairs[2 * value];
      p[-1] = detail::digitPairs[2 * value + 1];
   } else {
      p[-1] = static_cast<char>('0' + value);
   }
   return end;
}

inline char* writeNumberAt(char* at, std::int64_t value) {
   if (value >= 0) return writeNumberAt(at, static_cast<std::uint64_t>(value));
   *at++ = '-';
   return writeNumberAt(at, ~static_cast<std::uint64_t>(value) + 1);
}

template <std::integral T>
char* writeValueAt(char* at, T value) {
   if constexpr (std::same_as<T, bool>) {
      std::memcpy(at, value ? "true" : "false", value ? 4 : 5);
      return at + (value ? 4 : 5);
   } else if constexpr (std::is_signed_v<T>) {
      return writeNumberAt(at, static_cast<std::int64_t>(value));
   } else {
      return writeNumberAt(at, static_cast<std::uint64_t>(value));
   }
}

inline void writeString(PorletBuffer& out, std::string_view text) {
   char* at = out.reserve(maxStringLength(text.size()));
   out.commit(static_cast<std::size_t>(writeStringAt(at, text) - at));
}

template <std::integral T>
void writeNumber(PorletBuffer& out, T value) {
   char* at = out.reserve(maxNumberLength + 1);
   out.commit(static_cast<std::size_t>(writeValueAt(at, value) - at));
}

}  // namespace porlet::json
