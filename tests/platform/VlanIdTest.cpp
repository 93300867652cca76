/*
 * Checks the accepted ranges of three VLAN id types, the exact text of their range errors, and
 * their defaults, conversions and ordering. The ranges widen from 1-4094 through 0-4094 to 0-4095,
 * and the table probes the values at and just past those limits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "Bridging/VlanId.h"
#include "Pindle/Exceptions.h"

namespace {

using namespace Bridging;

TEST(VlanId, RangesAndTheirMessages) {
   const std::string vlanId = "Bridging::VlanId::value < 1 or > 4094 not allowed";
   const std::string orNone = "Bridging::VlanIdOrNone::value > 4094 not allowed";
   const std::string orAny = "Bridging::VlanIdOrAnyOrNone::value > 4095 not allowed";
   struct Case {
      const char* type;
      // The input is wider than the 16-bit result so that oversized values reach the constructor
      // intact. Cut to 16 bits, 0x10001 would become 1 and 0x10000 would become 0, both
      // acceptable, so the range check has to come before any narrowing.
      std::function<std::uint16_t(std::uint32_t)> make;
      std::uint32_t value;
      std::string message;  // empty: accepted
   } cases[] = {
       {"VlanId", [](std::uint32_t v) { return VlanId(v).value(); }, 0, vlanId},
       {"VlanId", [](std::uint32_t v) { return VlanId(v).value(); }, 1, ""},
       {"VlanId", [](std::uint32_t v) { return VlanId(v).value(); }, 4094, ""},
       {"VlanId", [](std::uint32_t v) { return VlanId(v).value(); }, 4095, vlanId},
       {"VlanId", [](std::uint32_t v) { return VlanId(v).value(); }, 0x10001, vlanId},
       {"VlanIdOrNone", [](std::uint32_t v) { return VlanIdOrNone(v).value(); }, 0, ""},
       {"VlanIdOrNone", [](std::uint32_t v) { return VlanIdOrNone(v).value(); }, 4094, ""},
       {"VlanIdOrNone", [](std::uint32_t v) { return VlanIdOrNone(v).value(); }, 4095, orNone},
       {"VlanIdOrNone", [](std::uint32_t v) { return VlanIdOrNone(v).value(); }, 0x10000, orNone},
       {"VlanIdOrAnyOrNone", [](std::uint32_t v) { return VlanIdOrAnyOrNone(v).value(); }, 0, ""},
       {"VlanIdOrAnyOrNone", [](std::uint32_t v) { return VlanIdOrAnyOrNone(v).value(); }, 4095,
        ""},
       {"VlanIdOrAnyOrNone", [](std::uint32_t v) { return VlanIdOrAnyOrNone(v).value(); }, 4096,
        orAny},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.value));
      if (c.message.empty()) {
         EXPECT_EQ(c.make(c.value), c.value);
         continue;
      }
      try {
         c.make(c.value);
         // Reached only if the constructor did not throw; without it a wrongly accepted value
         // would pass unnoticed.
         ADD_FAILURE() << "accepted";
      } catch (const Pindle::RangeException& e) {
         EXPECT_EQ(e.what(), c.message);
      }
   }
}

TEST(VlanId, DefaultsAndWidening) {
   // Zero lies outside this type's range, so its default is the lowest valid id, while the two
   // wider types default to none.
   EXPECT_EQ(VlanId().value(), 1u);
   EXPECT_TRUE(VlanIdOrNone().isNone());
   EXPECT_TRUE(VlanIdOrAnyOrNone().isNone());
   EXPECT_TRUE(VlanIdOrAnyOrNone(4095).isAny());
   EXPECT_EQ(VlanIdOrNone(VlanId(4094)).value(), 4094u);
   EXPECT_EQ(VlanIdOrAnyOrNone(VlanId(7)), VlanIdOrAnyOrNone(7));
   EXPECT_LT(VlanId(9), VlanId(10));
}

}  // namespace
