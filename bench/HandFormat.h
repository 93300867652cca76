#pragma once
// Digits written by hand, without printf: the baselines of the output
// benchmarks, what a formatter specialised to one row costs.

#include <cstddef>
#include <cstdint>

namespace velkbench {

// v in decimal, right-justified in width columns with pad; returns the end.
inline char* putDigits(char* out, std::uint64_t v, int width, char pad) {
   char digits[20];
   int n = 0;
   do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
   } while (v);
   for (int i = n; i < width; ++i) *out++ = pad;
   while (n) *out++ = digits[--n];
   return out;
}

// The low count hexadecimal digits of v, lowercase, zero-padded.
inline char* putHex(char* out, std::uint64_t v, int count) {
   for (int shift = 4 * (count - 1); shift >= 0; shift -= 4)
      *out++ = "0123456789abcdef"[(v >> shift) & 0xf];
   return out;
}

// A text without its terminating NUL.
template <std::size_t N>
char* putText(char* out, const char (&text)[N]) {
   for (std::size_t i = 0; i + 1 < N; ++i) *out++ = text[i];
   return out;
}

}  // namespace velkbench
