// An InLIF table line writes the bytes of the printf cells it stands for, and
// never past its capacity.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "VelkTunnel/label_sharing/BlockLine.h"

namespace {

using Hardware::VelkTunnel::LabelSharing::BlockLine;

// The text has to fit in 256 characters, because snprintf returns the length it wanted and that
// length builds the string. The widest case here, 18, gives four cells and three bars, 75
// characters.
std::string printed(int width, unsigned long long value, const char* name) {
   char text[256];
   const int n = std::snprintf(text, sizeof text, "%*llu|%0*llx|%-*s|%*s", width, value, width,
                               value, width, name, width, name);
   return std::string(text, static_cast<std::size_t>(n));
}

TEST(BlockLine, CellsAreThePrintfCells) {
   struct Case {
      std::uint64_t value;
      int width;
   };
   // Width 0 and widths below the digit count matter: 123456 in 3 must overflow its cell uncut, as
   // printf does, and 4294967295 is one digit wider than 9.
   const Case cases[] = {{0, 0}, {0, 6}, {7, 1}, {123456, 3}, {4294967295u, 9}, {42, 18}};
   for (const Case& c : cases) {
      BlockLine line;
      line.number(c.value, static_cast<std::size_t>(c.width)).literal('|');
      line.hex(c.value, static_cast<std::size_t>(c.width)).literal('|');
      line.left("Et3/1.100", static_cast<std::size_t>(c.width)).literal('|');
      line.right("Et3/1.100", static_cast<std::size_t>(c.width));
      EXPECT_EQ(line.view(), printed(c.width, c.value, "Et3/1.100")) << c.value << " " << c.width;
   }
}

TEST(BlockLine, StopsAtItsCapacity) {
   BlockLine line;
   for (int i = 0; i < 200; ++i) line.literal("0123456789");
   line.blanks(5000).number(12345, 40).hex(0xabc, 3000).left("x", 2000).literal('y');
   // Over 12000 characters were asked for, so the size must stop exactly at the capacity with the
   // first ones untouched.
   EXPECT_EQ(line.size(), BlockLine::capacity);
   EXPECT_EQ(line.view().substr(0, 10), "0123456789");
   line.clear();
   line.literal("ok");
   EXPECT_EQ(line.view(), "ok");
}

}  // namespace
