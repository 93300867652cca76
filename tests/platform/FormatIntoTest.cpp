// The row formatter against vsnprintf: same return, same bytes, for every
// buffer size from none to ample, on the forms it formats itself and on the
// ones it hands on.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "porlet/FormatInto.h"

namespace {

constexpr char sentinel = '\x7f';
constexpr std::size_t slack = 16;

struct Result {
   int n;
   std::vector<char> bytes;  // capacity plus slack, sentinel where nothing was written
};

// The formats come from tables at run time, as the views' rows do, and
// include the null strings and overflowing widths the compiler would flag.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-truncation"
Result run(bool fast, std::size_t capacity, const char* format, ...) {
   Result r{0, std::vector<char>(capacity + slack, sentinel)};
   char* buffer = capacity == 0 ? nullptr : r.bytes.data();
   std::va_list args;
   va_start(args, format);
   r.n = fast ? porlet::formatInto(buffer, capacity, format, args)
              : std::vsnprintf(buffer, capacity, format, args);
   va_end(args);
   return r;
}

// Compares both at no room, a few bytes, one short, exactly enough and ample.
template <class... T>
void expectSame(const char* format, T... args) {
   const int full = std::snprintf(nullptr, 0, format, args...);
   std::vector<std::size_t> capacities{0, 1, 3, 4096};
   if (full >= 0) {
      capacities.push_back(static_cast<std::size_t>(full));
      capacities.push_back(static_cast<std::size_t>(full) + 1);
   }
   for (std::size_t capacity : capacities) {
      const Result want = run(false, capacity, format, args...);
      const Result got = run(true, capacity, format, args...);
      EXPECT_EQ(got.n, want.n) << '"' << format << "\" capacity " << capacity;
      EXPECT_TRUE(got.bytes == want.bytes)
          << '"' << format << "\" capacity " << capacity << ": got \""
          << std::string(got.bytes.data(), capacity) << "\" want \""
          << std::string(want.bytes.data(), capacity) << '"';
   }
}
#pragma GCC diagnostic pop

TEST(FormatInto, IntegersAtTheirExtremesAndEveryLength) {
   expectSame("%d|%d|%d|%d", 0, -1, INT_MIN, INT_MAX);
   expectSame("%u|%u|%x|%X", 0u, UINT_MAX, 0u, UINT_MAX);
   expectSame("%ld|%ld|%lu|%lx", LONG_MIN, LONG_MAX, ULONG_MAX, ULONG_MAX);
   expectSame("%lld|%lld|%llu|%llX", LLONG_MIN, LLONG_MAX, ULLONG_MAX, 0xabcdefULL);
   expectSame("%zu|%zx|%zd|%zd", SIZE_MAX, std::size_t{0xfeed}, ssize_t{-7}, ssize_t{SSIZE_MAX});
   // hh and h narrow the promoted argument.
   expectSame("%hhd|%hhd|%hhu|%hhx|%hhd", 300, -129, 511, -1, 127);
   expectSame("%hd|%hd|%hu|%hX|%hd", 70000, -32769, -1, 0x12345, SHRT_MIN);
   // Every digit count, one each side of a power of ten.
   for (unsigned long long v = 1; v < ULLONG_MAX / 10; v *= 10)
      expectSame("%llu %llu %lld", v - 1, v, -static_cast<long long>(v));
}

TEST(FormatInto, FlagsAndWidths) {
   expectSame("[%6d][%-6d][%06d][%-06d][%0-6d]", -42, -42, -42, -42, -42);
   expectSame("[%08x][%#x][%#X][%#010x][%#-10x][%#x][%#08x][%#3x]", 0xbeefu, 0xbeefu, 0xbeefu,
              0xbeefu, 0xbeefu, 0u, 0u, 0xffffu);
   expectSame("[%0d][%00d][%1d][%2d][%-1u]", 0, 5, 123, -1, 0u);
   // A negative * width is a '-' flag.
   expectSame("[%*d][%0*d][%-*d][%*s][%*c]", 5, 7, -5, 7, -5, 7, -4, "ab", 3, 'z');
   expectSame("[%0*d][%*u][%*x]", 0, -3, 0, 0u, 1, 0u);
   // Wider than any buffer given: the count is whole, the bytes stop at the end.
   expectSame("%5000d|%-5000s|%*x|", 1, "a", 70000, 0xau);
}

TEST(FormatInto, StringsCharsAndPercent) {
   const char noNul[4] = {'w', 'x', 'y', 'z'};
   expectSame("[%s][%-8s][%8s][%s]", "Et1", "Po10", "Vl100", "");
   // A precision cuts and reads no further than it allows, NUL or not.
   expectSame("[%.2s][%.0s][%.s][%-6.3s][%6.10s]", "abcdef", "abc", "abc", "abcdef", "abc");
   expectSame("[%.4s][%.*s][%3.*s]", noNul, 2, noNul, 4, noNul);
   // A negative * precision is none.
   expectSame("[%.*s][%-*.*s]", -1, "whole", -7, -3, "text");
   // %c of 0 writes the byte and counts it.
   expectSame("[%c][%c][%-3c][%3c][%c]", 0, 'a', 'b', 'c', 0x141);
   expectSame("%%|100%%|%%%d%%|%%s", 5);
   expectSame("");
   expectSame("plain text, no conversion");
}

TEST(FormatInto, RowsOfTheViews) {
   expectSame("%6d 0x%08x %-10s %20lu\n", -50, 2654435761u, "Et48/4", 0x9e3779b97f4a7c15ul);
   expectSame("%-6s %5s %10s %-8s %20s\n", "Fap", "Vlan", "Lif", "Name", "Packets");
   expectSame("%5u %3s 0x%04x %u\n", 4094u, "on", 0x8100u, 7u);
}

// Anything else is vsnprintf's, including forms whose rest follows a
// conversion this formatter takes, and a null string.
TEST(FormatInto, OtherFormsAreVsnprintfs) {
   expectSame("%d %+d % d %o %#o %p", 1, 2, 3, 8u, 8u, static_cast<void*>(nullptr));
   expectSame("%u %.3d %.0d %5.2u %.4x", 1u, 7, 0, 3u, 0xau);
   expectSame("%s %e %g %f %a", "x", 1.5, 2.5, 3.25, 1.0);
   expectSame("%d %jd %td %Lf %qd", 1, intmax_t{2}, ptrdiff_t{3}, 4.0L, 5LL);
   expectSame("%s|%5s|%.3s", static_cast<const char*>(nullptr), static_cast<const char*>(nullptr),
              static_cast<const char*>(nullptr));
   expectSame("%d %2$d %1$d", 4, 5);
   expectSame("%ls %lc %05s %#s %-#c %0c", L"wide", L'w', "ab", "cd", 'e', 'f');
   expectSame("%5% %-% %d %", 9);
   expectSame("%*d|%.*s|%*u", -3000000, 1, 3000000, "x", 2000000, 2u);
   expectSame("%2000000d|%.2000000s", 1, "y");
   expectSame("%'d %I d", 1234567, 2);
}

// Random formats over the accepted grammar, a fixed seed, each checked as above.
TEST(FormatInto, RandomFormatsMatchVsnprintf) {
   std::mt19937_64 rng(20240613);
   auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
   const char* const strings[] = {"", "a", "Et48/4", "Vl100", "a longer interface name"};
   const std::uint64_t edges[] = {0,
                                  1,
                                  9,
                                  10,
                                  255,
                                  256,
                                  0x7f,
                                  0x80,
                                  0xffff,
                                  0x7fffffff,
                                  0x80000000,
                                  0xffffffff,
                                  0x7fffffffffffffff,
                                  0x8000000000000000,
                                  UINT64_MAX};
   const char* const lengths[] = {"", "hh", "h", "l", "ll", "z"};
   const std::string literals = "ab| %";

   for (int round = 0; round < 3000; ++round) {
      const char conversion = "duxXsc"[pick(6)];
      const bool integer = conversion != 's' && conversion != 'c';
      std::string format;
      for (std::size_t i = pick(4); i > 0; --i) {
         const char c = literals[pick(literals.size())];
         format += c == '%' ? "%%" : std::string(1, c);
      }
      format += '%';
      const std::string flags = conversion == 'x' || conversion == 'X' ? "-0#"
                                : integer                              ? "-0"
                                                                       : "-";
      for (std::size_t i = pick(4); i > 0; --i) format += flags[pick(flags.size())];
      const bool starWidth = pick(4) == 0;
      const int width = static_cast<int>(pick(61)) - 30;
      if (starWidth)
         format += '*';
      else if (pick(2) == 0)
         format += std::to_string(pick(25) + 1);
      const bool hasPrecision = conversion == 's' && pick(2) == 0;
      const bool starPrecision = hasPrecision && pick(2) == 0;
      const int precision = static_cast<int>(pick(14)) - 4;
      if (hasPrecision) format += starPrecision ? ".*" : "." + std::to_string(pick(12));
      const std::size_t length = integer ? pick(6) : 0;
      format += lengths[length];
      format += conversion;
      if (pick(2) == 0) format += "\n";

      const std::uint64_t raw = pick(3) == 0 ? edges[pick(std::size(edges))] : rng();
      const char* const f = format.c_str();
      auto check = [&](auto value) {
         SCOPED_TRACE(format);
         if (starWidth && starPrecision)
            expectSame(f, width, precision, value);
         else if (starWidth)
            expectSame(f, width, value);
         else if (starPrecision)
            expectSame(f, precision, value);
         else
            expectSame(f, value);
      };
      if (conversion == 's') {
         check(strings[raw % std::size(strings)]);
      } else if (conversion == 'c') {
         check(static_cast<int>(raw));
      } else if (conversion == 'd') {
         switch (length) {
            case 3:
               check(static_cast<long>(raw));
               break;
            case 4:
               check(static_cast<long long>(raw));
               break;
            case 5:
               check(static_cast<ssize_t>(raw));
               break;
            default:
               check(static_cast<int>(raw));
               break;
         }
      } else {
         switch (length) {
            case 3:
               check(static_cast<unsigned long>(raw));
               break;
            case 4:
               check(static_cast<unsigned long long>(raw));
               break;
            case 5:
               check(static_cast<std::size_t>(raw));
               break;
            default:
               check(static_cast<unsigned>(raw));
               break;
         }
      }
      if (::testing::Test::HasFailure()) break;
   }
}

}  // namespace
