// The SRv6 endpoint records: their orders, truth value and text forms, and
// the attribute a flavours range error names.
#include <gtest/gtest.h>

#include <string>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/Srv6EndpointEntries.h"
#include "Vorn/ValueText.h"

namespace {

using namespace Hardware::VelkTunnel;

// The parse result is dereferenced at once, so the text must be a valid prefix.
Zonet::Ip6Prefix prefix(const char* text) {
   return *Zonet::Ip6Prefix::parse(text);
}

// Flavours are given as a raw number and wrapped here; info may be left out when a test does not
// depend on it.
Srv6EndpointUsidEntry entry(const char* sid, std::uint8_t flavors, const char* behavior,
                            const char* info = "N/A") {
   Srv6EndpointUsidEntry e(prefix(sid));
   e.flavors = Srv6::EndBehaviorFlavors(flavors);
   e.behavior = behavior;
   e.additionalInfo = info;
   return e;
}

// Fields other than prefix, bank and index keep their defaults, so two results differ only in what
// the caller passes.
Srv6EndpointUsidTcamEntry tcam(const char* p, std::uint32_t bank, std::uint32_t index = 0) {
   Srv6EndpointUsidTcamEntry e(prefix(p));
   e.bank = bank;
   e.index = index;
   return e;
}

TEST(Srv6EndpointEntries, OrderByPrefixFirstThenTheOtherFieldsInTurn) {
   // Same prefix and flavours: the behaviour text decides.
   EXPECT_LT(entry("fc00:0:1::/48", 1, "END"), entry("fc00:0:1::/48", 1, "END.X"));
   // The prefix decides before the flavours.
   EXPECT_LT(entry("fc00:0:1::/48", 9, "END"), entry("fc00:0:2::/48", 1, "END"));
   // Same address, the shorter prefix first.
   EXPECT_LT(entry("fc00:0:1::/48", 1, "END"), entry("fc00:0:1::/64", 1, "END"));
   EXPECT_LT(tcam("fc00::/32", 0), tcam("fc00::/32", 1));
   // Bank 11 against bank 0 would reverse the order if the bank were compared before the prefix.
   EXPECT_LT(tcam("fc00::/32", 11), tcam("fc01::/32", 0));
   Srv6EndpointUsidIsemEntry a(5), b(5);
   // Both entries start with the same key, 5, so this field alone decides that a comes before b.
   b.inlifProfile = 1;
   EXPECT_LT(a, b);
   EXPECT_LT(Srv6EndpointUsidIsemEntry(4), a);
}

TEST(Srv6EndpointEntries, TrueOnceAnyFieldDiffersFromTheDefault) {
   Srv6EndpointUsidEntry e;
   EXPECT_FALSE(e);
   e.flavors = Srv6::EndBehaviorFlavors(1);
   // Setting the flavours alone is enough; the prefix and both texts are still at their defaults.
   EXPECT_TRUE(e);
   EXPECT_FALSE(Srv6EndpointUsidTcamEntry());
   EXPECT_TRUE(tcam("::/0", 0, 1));
   EXPECT_FALSE(Srv6EndpointUsidIsemEntry());
   EXPECT_TRUE(Srv6EndpointUsidIsemEntry(1));
}

TEST(Srv6EndpointEntries, TextFormsRoundTrip) {
   // 0x19 is 1 * 16 + 9 = 25, and the text form writes it in decimal.
   const Srv6EndpointUsidEntry e = entry("fc00:0:1::/48", 0x19, "END.X", "FEC4294967296");
   EXPECT_EQ(e.stringValue(),
             "Hardware::VelkTunnel::Srv6EndpointUsidEntry(prefix=fc00:0:1::/48, flavors=25, "
             "behavior=\"END.X\", additionalInfo=\"FEC4294967296\")");
   EXPECT_EQ(Srv6EndpointUsidEntry::fromString(e.stringValue()), e);
   // A default entry has to survive the round trip too, although it counts as false.
   EXPECT_EQ(Srv6EndpointUsidEntry::fromString(Srv6EndpointUsidEntry().stringValue()),
             Srv6EndpointUsidEntry());

   Srv6EndpointUsidTcamEntry t = tcam("fc00::/32", 3, 7);
   // 0x20000 appears as 131072 in the expected text.
   t.lifIndex = 0x20000;
   t.dipIndexType = 2;
   t.inlifProfile = 255;
   EXPECT_EQ(t.stringValue(),
             "Hardware::VelkTunnel::Srv6EndpointUsidTcamEntry(prefix=fc00::/32, bank=3, index=7, "
             "lifIndex=131072, dipIndexType=2, inlifProfile=255)");
   EXPECT_EQ(Srv6EndpointUsidTcamEntry::fromString(t.stringValue()), t);

   Srv6EndpointUsidIsemEntry i(65535);
   i.lifIndex = 0x1ffff;
   EXPECT_EQ(Srv6EndpointUsidIsemEntry::fromString(i.stringValue()), i);
   // The whole text is read.
   EXPECT_THROW(Srv6EndpointUsidIsemEntry::fromString(i.stringValue() + " "), Vorn::TextParseError);
}

TEST(Srv6EndpointEntries, AFlavoursRangeErrorNamesTheAttribute) {
   // 256 is one past the largest flavours value, 255, while the rest of the text is well formed,
   // so the range check is what has to fail.
   const std::string text =
       "Hardware::VelkTunnel::Srv6EndpointUsidEntry(prefix=fc00::/32, flavors=256, "
       "behavior=\"END\", additionalInfo=\"N/A\")";
   // Written as try and catch because EXPECT_THROW checks only the type, and the point here is the
   // message: the range error must come out with the attribute's name in front.
   try {
      Srv6EndpointUsidEntry::fromString(text);
      FAIL() << "no range error";
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(),
                   "attribute flavors: Srv6::EndBehaviorFlavors::value < 0 or > 255 not allowed");
   }
}

}  // namespace
