// The label-sharing request model: the key type, the lookup, the per-FAP and
// per-system request collections, the ISEM entry set and the command variant.
#include <gtest/gtest.h>

#include <string>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/CommandVariant.h"
#include "VelkTunnel/Cli/FapIsemEntries.h"
#include "VelkTunnel/Cli/Requests.h"

namespace {

using namespace Hardware::VelkTunnel;
using namespace Hardware::VelkTunnel::LabelSharing;

// Builds a request in field order: interface, FAP, L3 flood VLAN. The last is 0 unless a test sets
// it.
TcamSharingRequest requestOf(const char* intf, Hardware::Velk::FapId fap,
                             std::uint16_t l3FloodVlan = 0) {
   return {Zonet::IntfId(intf), fap, l3FloodVlan};
}

TEST(PortVlan, OrdersByVlanIdThenDomainAndIsTrueWhenNotDefault) {
   EXPECT_LT(PortVlan(5u, 100), PortVlan(5u, 200));
   // The VLAN id decides first: (5, 200) sorts before (6, 1) although its domain is larger. The
   // domain breaks ties between equal ids.
   EXPECT_LT(PortVlan(5u, 200), PortVlan(6u, 1));
   EXPECT_LT(PortVlan(4094u, 0), PortVlan(4094u, 1));
   EXPECT_EQ(PortVlan(), PortVlan(0u, 0));
   EXPECT_FALSE(PortVlan());
   // Either field alone makes the key true, so VLAN id 0 with domain 7 counts as set.
   EXPECT_TRUE(PortVlan(0u, 7));
   EXPECT_TRUE(PortVlan(1u, 0));
   // Equal keys must hash alike under the same seed, or a hashed collection could not find them
   // again.
   EXPECT_EQ(PortVlan(5u, 100).hash(3), PortVlan(5u, 100).hash(3));
}

TEST(PortVlan, AVlanIdAbove4094IsARangeError) {
   try {
      // 4095 is the first value refused; 4094 is accepted in the ordering test.
      PortVlan(4095u, 1);
      // FAIL() records the failure and returns from the test, so the catch below does not swallow
      // it.
      FAIL();
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(), "Bridging::VlanIdOrNone::value > 4094 not allowed");
   }
}

TEST(PortVlan, TextFormReadsBackAndNamesTheAttributeOfARangeError) {
   const PortVlan key(100u, 5);
   EXPECT_EQ(key.stringValue(),
             "Hardware::VelkTunnel::LabelSharing::PortVlan(vlanId=100, vlanDomain=5)");
   EXPECT_EQ(PortVlan::fromString(key.stringValue()), key);
   try {
      // The same range error as from the constructor, but the parser puts the attribute's name in
      // front so the reader can tell which field was wrong.
      PortVlan::fromString(
          "Hardware::VelkTunnel::LabelSharing::PortVlan(vlanId=4095, vlanDomain=5)");
      FAIL();
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(), "attribute vlanId: Bridging::VlanIdOrNone::value > 4094 not allowed");
   }
   // The whole text must be used up: a single trailing space is a parse error, not ignored.
   EXPECT_THROW(PortVlan::fromString(key.stringValue() + " "), Vorn::TextParseError);
}

TEST(PortVlanLookup, TextFormHoldsBothResponses) {
   // The first group is outer tag, inner tag and success; the second is domain and success. One
   // response succeeds and the other doesn't, so swapped or shared flags would show in the text.
   const PortVlanLookup lookup{{100, 200, true}, {0, false}};
   const std::string text = lookup.stringValue();
   EXPECT_EQ(text,
             "Hardware::VelkTunnel::LabelSharing::PortVlanLookup(dot1q="
             "Hardware::VelkTunnel::TcamSharingDot1qEncapResponse(outerVlanTag=100, "
             "innerVlanTag=200, success=true), domain="
             "Hardware::VelkTunnel::TcamSharingVlanDomainResponse(vlanDomain=0, success=false))");
   EXPECT_EQ(PortVlanLookup::fromString(text), lookup);
   EXPECT_EQ(PortVlanLookup(), (PortVlanLookup{{0, 0, false}, {0, false}}));
}

TEST(FapRequests, KeyedReadsAndDeletesGiveDefaultsWhenAbsent) {
   FapRequests r;
   EXPECT_FALSE(r);
   EXPECT_EQ(r, FapRequests());
   // Reading an absent key gives a default request instead of failing. Its FAP is 2048 (0x800),
   // the id that PortMap::invalid() also carries, so it can't be mistaken for a request on FAP 0.
   const TcamSharingRequest none = r.request(PortVlan(1u, 1));
   EXPECT_EQ(none.fapId, 2048);
   EXPECT_EQ(none.l3FloodPortVlanId, 0);
   EXPECT_TRUE(none.intfId.isEmpty());
   // Deleting what isn't there is no error and returns the same default a read would.
   EXPECT_EQ(r.requestDel(PortVlan(1u, 1)), TcamSharingRequest());
   EXPECT_EQ(r.inProgressRequestDel(requestOf("Ethernet1", 0)), PortVlanLookup());

   r.requestIs(PortVlan(10u, 1), requestOf("Ethernet1.10", 0));
   // Same key, other interface: the request is replaced, so the size stays 1.
   r.requestIs(PortVlan(10u, 1), requestOf("Ethernet2.10", 0));
   EXPECT_EQ(r.request().size(), 1u);
   EXPECT_EQ(r.request(PortVlan(10u, 1)), requestOf("Ethernet2.10", 0)) << "the last one stays";

   FapRequests inProgressOnly;
   // In-progress requests are keyed by the request itself. One of them makes the object true, even
   // with a default lookup and no keyed request beside it.
   inProgressOnly.inProgressRequestIs(requestOf("Ethernet3.5", 0), {});
   EXPECT_TRUE(inProgressOnly);
}

TEST(FapRequests, EqualityIgnoresOrder) {
   FapRequests a, b;
   // a and b get the same two requests in opposite order.
   a.requestIs(PortVlan(1u, 1), requestOf("Ethernet1.1", 0));
   a.requestIs(PortVlan(2u, 1), requestOf("Ethernet1.2", 0));
   b.requestIs(PortVlan(2u, 1), requestOf("Ethernet1.2", 0));
   b.requestIs(PortVlan(1u, 1), requestOf("Ethernet1.1", 0));
   EXPECT_EQ(a, b);
   // The in-progress collection takes part in equality as well, so one extra entry there is enough
   // to differ.
   b.inProgressRequestIs(requestOf("Vlan5", 0), {});
   EXPECT_NE(a, b);
}

TEST(Requests, FapRequestsIsReplacesAFapsRequestsWhole) {
   FapRequests first, second;
   // first fills just the keyed collection and second just the in-progress one. If fapRequestsIs
   // merged instead of replacing, first's request would still be there after the second call.
   first.requestIs(PortVlan(1u, 1), requestOf("Ethernet1.1", 0));
   second.inProgressRequestIs(requestOf("Vlan5", 0), {});
   Requests r;
   EXPECT_FALSE(r);
   r.fapRequestsIs(0, first);
   r.fapRequestsIs(0, second);
   ASSERT_NE(r.fapRequests(0), nullptr);
   EXPECT_TRUE(r.fapRequests(0)->request().empty());
   EXPECT_EQ(*r.fapRequests(0), second);
   EXPECT_TRUE(r);
   // Deleting unknown FAP 7 returns an empty set and leaves FAP 0 in place, as the next line
   // shows.
   EXPECT_EQ(r.fapRequestsDel(7), FapRequests());
   EXPECT_EQ(r.fapRequestsDel(0), second);
   // With its last FAP removed the object is false again.
   EXPECT_FALSE(r);
}

TEST(RequestsDeathTest, HaveNoTextForm) {
   // Asking for a value from text ends the process instead of throwing. EXPECT_DEATH runs the
   // statement in a child process, so the test program itself goes on.
   EXPECT_DEATH(Vorn::strepToValue<FapRequests>("x"),
                "No String constructor for FapRequests - has collection");
   EXPECT_DEATH(Vorn::strepToValue<Requests>("x"),
                "No String constructor for Requests - has collection");
}

TEST(FapIsemEntries, EntriesByKeyWithTheZeroPolicyWhenAbsent) {
   auto set = Pindle::make<FapIsemEntries>(3);
   // An absent key reads as the value-initialized policy, so a stored zero policy would look the
   // same to a caller of entry(key).
   EXPECT_EQ(set->entry(PortVlan(1u, 1)), TcamSharingPolicyId{});
   EXPECT_EQ(set->entryDel(PortVlan(1u, 1)), TcamSharingPolicyId{});
   set->entryIs(PortVlan(1u, 1), {5});
   // The second write to the same key replaces policy 5 with 6, and entryDel() below hands back
   // the 6.
   set->entryIs(PortVlan(1u, 1), {6});
   set->entryIs(PortVlan(2u, 1), {7});
   EXPECT_EQ(set->entry(PortVlan(1u, 1)), TcamSharingPolicyId{6});
   EXPECT_EQ(set->entryDel(PortVlan(1u, 1)), TcamSharingPolicyId{6});
   EXPECT_EQ(set->entry().size(), 1u);
   set->entryDelAll();
   EXPECT_TRUE(set->entry().empty());
}

TEST(CommandVariant, NamesNumbersAndOneTextForUnnamedValues) {
   EXPECT_STREQ(stringValue(CommandVariant::showDiff), "showDiff");
   // A number without a name still converts to a CommandVariant; just its text falls back to
   // "unknown".
   EXPECT_STREQ(stringValue(commandVariantInstance(std::uint8_t{7})), "unknown");
   EXPECT_EQ(commandVariantInstance("showHardware"), CommandVariant::showHardware);
   // Names match by exact case.
   EXPECT_EQ(commandVariantInstance("showhardware"), std::nullopt);
   EXPECT_EQ(sequenceToValue("showShadow"), CommandVariant::showShadow);
   // Text may be a name or a decimal number, so "2" gives showDiff. Unlike
   // commandVariantInstance(7), an unnamed number is refused here.
   EXPECT_EQ(sequenceToValue("2"), CommandVariant::showDiff);
   EXPECT_EQ(sequenceToValue("7"), std::nullopt);
   EXPECT_EQ(sequenceToValue(""), std::nullopt);
}

}  // namespace
