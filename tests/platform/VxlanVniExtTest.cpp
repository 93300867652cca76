/*
 * Checks how a VXLAN network identifier is written as text and which raw value its constructor
 * refuses. Flag 0 gives decimal, and the nonzero flags tried (1, 2 and 255) give lowercase
 * hexadecimal after 0x.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Pindle/Exceptions.h"
#include "Vxlan/VniExt.h"

namespace {

TEST(VxlanVniExt, TextsByNotation) {
   struct Case {
      std::uint32_t value;
      std::uint8_t flag;
      const char* text;
   };
   const Case cases[] = {
       {0, 0, "0"},
       {9, 0, "9"},
       {10, 0, "10"},
       {5000, 0, "5000"},
       {999999999, 0, "999999999"},
       {1000000000, 0, "1000000000"},
       {0xfffffffe, 0, "4294967294"},
       {0, 1, "0x0"},
       {0xf, 1, "0xf"},
       {0x10, 1, "0x10"},
       {5000, 2, "0x1388"},
       {0xfffffff, 1, "0xfffffff"},
       {0x10000000, 1, "0x10000000"},
       {0xfffffffe, 255, "0xfffffffe"},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      const Vxlan::VniExt vni(c.value);
      EXPECT_EQ(vni.stringValue(c.flag), c.text);
      // The tables' in-place form: its size first, then exactly that many bytes.
      std::string inPlace(vni.textSize(c.flag) + 1, '#');
      // The string begins as textSize + 1 '#' characters, so 5000 in decimal turns "#####" into
      // "5000#". The surviving '#' shows that no terminator is written past the size.
      vni.textInto(c.flag, inPlace.data());
      EXPECT_EQ(inPlace, std::string(c.text) + "#");
      EXPECT_LE(std::string(c.text).size(), 11u);
   }
}

TEST(VxlanVniExt, AllOnesIsOutOfRange) {
   try {
      Vxlan::VniExt v(0xffffffff);
      // Reached when the constructor does not throw; without it the test would pass silently.
      ADD_FAILURE() << "made " << v.value();
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(),
                   "Vxlan::VniExt::value < Vxlan::VniExt::min or > Vxlan::VniExt::max not allowed");
   }
}

}  // namespace
