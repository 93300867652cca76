// The AC-tag and MPLS option cells.
#include <gtest/gtest.h>

#include "VelkTunnel/Cli/CellText.h"

namespace {

using namespace Hardware::VelkTunnel;

TEST(CellText, FillOutAcTag) {
   // A zero second value drops the comma part, but a zero first value is kept: {100, 0} gives
   // "100" and {0, 5} gives "0,5".
   const struct {
      std::uint32_t first, second;
      const char* want;
   } cases[] = {
       {100, 0, "100"}, {100, 200, "100,200"},     {0, 5, "0,5"},
       {0, 0, "0"},     {4095, 4095, "4095,4095"},
   };
   for (const auto& c : cases) {
      char buf[20];
      fillOutAcTag(buf, sizeof buf, c.first, c.second);
      EXPECT_STREQ(buf, c.want);
   }
}

TEST(CellTextDeathTest, FillOutAcTagTextMustFit) {
   // "100,200" needs 8 bytes with its NUL, so 4 cannot hold it; with a size of 0 no length passes
   // the check.
   char small[4];
   EXPECT_DEATH(fillOutAcTag(small, sizeof small, 100, 200), "ret > 0 && ret < bufSize");
   EXPECT_DEATH(fillOutAcTag(small, 0, 1, 0), "ret > 0 && ret < bufSize");
}

TEST(CellText, MplsOptHelper) {
   EXPECT_EQ(mplsOptHelper(false, false), "-");
   EXPECT_EQ(mplsOptHelper(true, false), "C");
   EXPECT_EQ(mplsOptHelper(false, true), "F");
   EXPECT_EQ(mplsOptHelper(true, true), "CF");
}

}  // namespace
