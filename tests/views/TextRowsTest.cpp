#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "VelkTunnel/tunnel_views/TextRow.h"

namespace {

using Hardware::VelkTunnel::TextRows;

__attribute__((format(printf, 1, 2))) std::string printed(const char* format, ...) {
   char out[256];
   std::va_list args;
   va_start(args, format);
   const int n = std::vsnprintf(out, sizeof out, format, args);
   va_end(args);
   return std::string(out, static_cast<std::size_t>(n));
}

// A cell that writes its own text.
struct Letters {
   std::size_t n;
   std::size_t size() const noexcept { return n; }
   void writeTo(char* out) const noexcept {
      for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>('a' + i % 26);
   }
};

// Each cell writes what its printf form writes, at the widths and digit
// counts where the writer changes how it writes.
TEST(TextRows, CellsAreTheirPrintfForms) {
   // Around each change of digit count the writer handles, and the extremes.
   const std::uint64_t numbers[] = {
       0,         1, 9, 10, 99, 100, 9999, 10000, 4294967295u, 4294967296u, 10000000000000000000u,
       UINT64_MAX};
   const std::string wide(50, 'x');
   const std::string_view texts[] = {"", "enabled", "2001:db8::1", wide};
   const std::size_t widths[] = {0, 1, 4, 16, 17, 42};
   for (std::size_t width : widths) {
      SCOPED_TRACE(width);
      const int w = static_cast<int>(width);
      for (std::uint64_t v : numbers) {
         TextRows t;
         t.number(v, width);
         EXPECT_EQ(t.take(), printed("%*llu", w, static_cast<unsigned long long>(v)));
      }
      for (std::string_view s : texts) {
         TextRows t;
         t.text(s, width);
         EXPECT_EQ(t.take(), printed("%*.*s", w, static_cast<int>(s.size()), s.data()));
      }
      for (std::size_t n : {0u, 3u, 16u, 40u}) {
         TextRows t;
         t.text(Letters{n}, width);
         std::string expected = printed("%*s", w, std::string(n, '?').c_str());
         Letters{n}.writeTo(expected.data() + expected.size() - n);
         EXPECT_EQ(t.take(), expected);
      }
   }
}

// Rows past every growth of the buffer keep what came before them.
TEST(TextRows, ManyRowsMakeOneText) {
   TextRows t;
   std::string expected;
   for (std::uint32_t i = 0; i < 5000; ++i) {
      t.literal(" ").number(i, 5).literal(" | ").text(std::string_view("vni"), 11).literal("\n");
      expected += printed(" %5u | %11s\n", i, "vni");
   }
   EXPECT_EQ(t.take(), expected);
   // Taken, it starts again empty.
   EXPECT_EQ(t.take(), "");
   t.literal("x");
   EXPECT_EQ(t.take(), "x");
}

}  // namespace
