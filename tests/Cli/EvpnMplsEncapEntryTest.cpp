// The EVPN-MPLS encapsulation entry: its order, truth value, text form and
// registration in the Cli module.
#include <gtest/gtest.h>

#include <string>

#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/EvpnMplsEncapEntry.h"
#include "Vorn/ValueText.h"

namespace {

using Hardware::VelkTunnel::EvpnMplsEncapEntry;

// hwTunnelId 0x85 is 133, above 127, so reading it as a signed byte would print a negative number.
// esiLabel 70000 does not fit in 16 bits.
const EvpnMplsEncapEntry sample{100, "Po10", 25, 2, 4660, 300, 0x85, 70000, 0};

TEST(EvpnMplsEncapEntry, OrdersByTheFieldsInTurnAndIsTrueOffTheDefault) {
   EXPECT_FALSE(EvpnMplsEncapEntry());
   struct Case {
      const char* what;
      EvpnMplsEncapEntry smaller, larger;
   };
   // Names compare character by character, so "Et10" comes before "Et9" because '1' < '9'. As a
   // signed byte 0x80 would be -128 and sort before 0x7f.
   const Case cases[] = {
       {"vlanId before the name",
        {99, "Po9", 0, 0, 0, 0, 0, 0, 0},
        {100, "Et1", 0, 0, 0, 0, 0, 0, 0}},
       {"name by string", {1, "Et10", 9, 0, 0, 0, 0, 0, 0}, {1, "Et9", 0, 0, 0, 0, 0, 0, 0}},
       {"vlanDomain", {1, "Et1", 1, 9, 0, 0, 0, 0, 0}, {1, "Et1", 2, 0, 0, 0, 0, 0, 0}},
       {"hwTunnelId unsigned", {1, "", 0, 0, 0, 0, 0x7f, 0, 0}, {1, "", 0, 0, 0, 0, 0x80, 0, 0}},
       {"globInLif last", {1, "", 0, 0, 0, 0, 0, 0, 1}, {1, "", 0, 0, 0, 0, 0, 0, 2}},
   };
   for (const Case& c : cases) {
      EXPECT_LT(c.smaller, c.larger) << c.what;
      EXPECT_NE(c.smaller, c.larger) << c.what;
   }
   // Sets only the last field, so a truth test that stopped early would fail.
   EvpnMplsEncapEntry onlyLast;
   onlyLast.globInLif = 1;
   EXPECT_TRUE(onlyLast);
}

TEST(EvpnMplsEncapEntry, TextFormRoundTripsAndMustBeWhole) {
   const std::string t = sample.stringValue();
   EXPECT_EQ(t,
             "Hardware::VelkTunnel::EvpnMplsEncapEntry(vlanId=100, intfShortName=\"Po10\", "
             "vlanDomain=25, lifBank=2, lifIndex=4660, vlanTag=300, hwTunnelId=133, "
             "esiLabel=70000, globInLif=0)");
   EXPECT_EQ(EvpnMplsEncapEntry::fromString(t), sample);
   EvpnMplsEncapEntry quoted = sample;
   // Both characters that need escaping inside a quoted string.
   quoted.intfShortName = "a\"b\\c";
   EXPECT_EQ(EvpnMplsEncapEntry::fromString(quoted.stringValue()), quoted);
   EXPECT_THROW(EvpnMplsEncapEntry::fromString(t + " "), Vorn::TextParseError);
   // Attributes come in field order.
   std::string swapped = t;
   // Puts a wrong name where vlanDomain is expected; 10 is the length of the name replaced.
   swapped.replace(swapped.find("vlanDomain"), 10, "lifBankXXX");
   EXPECT_ANY_THROW(EvpnMplsEncapEntry::fromString(swapped));
   // A field's own width: hwTunnelId is 8 bits.
   std::string wide = t;
   // 256 is 2^8, the first value too large for the field; 14 is the length of "hwTunnelId=133".
   wide.replace(wide.find("hwTunnelId=133"), 14, "hwTunnelId=256");
   EXPECT_ANY_THROW(EvpnMplsEncapEntry::fromString(wide));
}

TEST(EvpnMplsEncapEntry, IsTypeOneOfTheCliModuleWithAttributesFromTwo) {
   const Pindle::TypeDescriptor* type =
       Pindle::Inspect::type("Hardware::VelkTunnel::EvpnMplsEncapEntry");
   ASSERT_NE(type, nullptr);
   EXPECT_EQ(type->index, 1u);
   EXPECT_EQ(type->kind, Pindle::TypeKind::value);
   // With nine fields numbered in order from 2, the last one gets 10.
   EXPECT_EQ(EvpnMplsEncapEntry::vlanIdAttr, 2);
   EXPECT_EQ(EvpnMplsEncapEntry::globInLifAttr, 10);
}

}  // namespace
