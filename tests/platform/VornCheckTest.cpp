/*
 * Checks that a failed check prints its report on stderr and ends the process, that a passed one
 * has no other effect, and that range errors word their bounds exactly. Failures run in a child
 * process through death tests, because the check does not return.
 */
#include <gtest/gtest.h>

#include <string>

#include "Pindle/Exceptions.h"
#include "Vorn/Check.h"

namespace {

void checkVlanIntf(bool isVlan, const std::string& name) {
   VORN_CHECK(isVlan, "SviLifEntry only supports SVIs " + name);
}

TEST(VornCheckDeathTest, FailedCheckReportsAndStops) {
   // This style runs the test binary afresh for the child instead of continuing straight from a
   // fork, which matters if other threads exist.
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   // Condition, text, source, line and function, in this order, on stderr.
   EXPECT_DEATH(checkVlanIntf(false, "Ethernet1"),
                "Failed check: isVlan\n"
                "  text: SviLifEntry only supports SVIs Ethernet1\n"
                "  at: tests/platform/VornCheckTest\\.cpp:[0-9]+\n"
                "  in: .*checkVlanIntf.*\n");
   // The expected text is a regular expression, so the plus signs are escaped. The report quotes
   // the condition as written, not its value.
   EXPECT_DEATH(VORN_CHECK(1 + 1 == 3, "arithmetic"), "Failed check: 1 \\+ 1 == 3\n");
}

TEST(VornCheckDeathTest, PassedCheckDoesNothing) {
   int evaluated = 0;
   // The increment would show a second evaluation: the count would end at 2.
   VORN_CHECK(++evaluated == 1, "once");
   EXPECT_EQ(evaluated, 1);  // the condition is evaluated exactly once
   checkVlanIntf(true, "Vlan10");
}

TEST(VornCheckDeathTest, ReportLineIsTheCheckLine) {
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   // The check must stay on the line right after this one, or the expected number no longer
   // matches.
   const int line = __LINE__ + 1;
   EXPECT_DEATH(VORN_CHECK(false, ""),
                "\n  at: tests/platform/VornCheckTest\\.cpp:" + std::to_string(line) + "\n");
}

struct RangeCase {
   const char* type;
   const char* field;
   const char* low;
   const char* high;
   const char* message;
};

TEST(VornRangeException, MessagesNameTypeAndBounds) {
   const RangeCase cases[] = {
       {"Bridging::VlanId", "value", "1", "4094",
        "Bridging::VlanId::value < 1 or > 4094 not allowed"},
       {"Zonet::MplsLabel", "value", "0", "1048575",
        "Zonet::MplsLabel::value < 0 or > 1048575 not allowed"},
       {"Hardware::VelkTunnel::VelkLifIndex", "index", "0",
        "Hardware::VelkTunnel::VelkLifIndex::null",
        "Hardware::VelkTunnel::VelkLifIndex::index < 0 or > "
        "Hardware::VelkTunnel::VelkLifIndex::null not allowed"},
       {"TolmAccel::FapId", "value", "TolmAccel::FapId::min", "TolmAccel::FapId::null",
        "TolmAccel::FapId::value < TolmAccel::FapId::min or > TolmAccel::FapId::null not "
        "allowed"},
   };
   for (const auto& c : cases) {
      // Bounds are passed as text, so a symbolic name such as TolmAccel::FapId::min appears in the
      // message as it stands, without being turned into a number.
      Pindle::RangeException e(c.type, c.field, c.low, c.high);
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(Pindle::RangeException::message(c.type, c.field, c.low, c.high), c.message);
   }
   // One-sided bounds are given whole.
   try {
      throw Pindle::RangeException("Bridging::VlanIdOrNone::value > 4094 not allowed");
   } catch (const std::range_error& e) {
      EXPECT_STREQ(e.what(), "Bridging::VlanIdOrNone::value > 4094 not allowed");
   }
}

}  // namespace
