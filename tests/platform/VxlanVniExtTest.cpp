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
       {0, 0, "0"},   {5000, 0, "5000"},   {0xfffffffe, 0, "4294967294"},
       {0, 1, "0x0"}, {5000, 2, "0x1388"}, {0xfffffffe, 255, "0xfffffffe"},
   };
   for (const Case& c : cases) {
      EXPECT_EQ(Vxlan::VniExt(c.value).stringValue(c.flag), c.text);
      EXPECT_LE(std::string(c.text).size(), 11u);
   }
}

TEST(VxlanVniExt, AllOnesIsOutOfRange) {
   try {
      Vxlan::VniExt v(0xffffffff);
      ADD_FAILURE() << "made " << v.value();
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(),
                   "Vxlan::VniExt::value < Vxlan::VniExt::min or > Vxlan::VniExt::max not allowed");
   }
}

}  // namespace
