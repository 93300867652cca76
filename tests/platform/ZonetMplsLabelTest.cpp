/*
 * Checks the MPLS label type, which holds a label of 0 to 1048575 or, one above that range, the
 * number that means no label. Anything larger throws from the constructor and gives no value from
 * parse.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Pindle/Exceptions.h"
#include "Zonet/MplsLabel.h"

namespace {

using Zonet::MplsLabel;

TEST(ZonetMplsLabel, HoldsTwentyBitsOrNoLabel) {
   EXPECT_TRUE(MplsLabel().isNull());
   EXPECT_EQ(MplsLabel().value(), 1048576u);
   EXPECT_EQ(MplsLabel(0).value(), 0u);
   EXPECT_EQ(MplsLabel(1048575).value(), 1048575u);
   EXPECT_TRUE(MplsLabel(1048576).isNull());
   EXPECT_LT(MplsLabel(16), MplsLabel(17));
   // The absent label is stored as 1048576, so it sorts after the largest real one.
   EXPECT_LT(MplsLabel(1048575), MplsLabel());
   EXPECT_EQ(MplsLabel(100).stringValue(), "100");

   for (std::uint32_t bad : {1048577u, 0x1fffffu, 0xffffffffu}) {
      try {
         MplsLabel l(bad);
         ADD_FAILURE() << bad << " accepted";
      } catch (const Pindle::RangeException& e) {
         EXPECT_STREQ(e.what(), "Zonet::MplsLabel::value < 0 or > 1048575 not allowed");
      }
   }
}

TEST(ZonetMplsLabel, ParsesDecimalText) {
   EXPECT_EQ(MplsLabel::parse("0"), MplsLabel(0));
   EXPECT_EQ(MplsLabel::parse("1048575"), MplsLabel(1048575));
   // The text of the no-label number is accepted and gives a null label, which is different from a
   // failed parse.
   EXPECT_EQ(MplsLabel::parse("1048576"), MplsLabel());
   for (const char* bad : {"", "1048577", "99999999", "016", "-1", "+1", "1 ", "0x10", "ten"}) {
      EXPECT_FALSE(MplsLabel::parse(bad)) << bad;
   }
   std::unordered_set<MplsLabel> s{MplsLabel(1), MplsLabel(2), MplsLabel(1)};
   EXPECT_EQ(s.size(), 2u);
}

}  // namespace
