// The underlay multicast route value types: order, truth value, text round
// trip, the list's errors and the list without a text form.
#include <gtest/gtest.h>

#include <stdexcept>

#include "VelkTunnel/Cli/VxlanUnderlayMrouteEntries.h"
#include "VelkTunnel/Cli/VxlanUnderlayMrouteEntry.h"

namespace {

using Hardware::VelkTunnel::VxlanUnderlayMrouteEntries;
using Hardware::VelkTunnel::VxlanUnderlayMrouteEntry;

// Each row exceeds base in one field and has smaller values in all the fields after it. A
// comparison that looked at a later field first would therefore order the pair the other way
// round.
TEST(VxlanUnderlayMrouteEntry, OrderedBySipDipVlanThenLif) {
   const VxlanUnderlayMrouteEntry base{"10.0.0.1", "239.1.1.1", 100, 4660};
   const struct {
      VxlanUnderlayMrouteEntry greater;
   } cases[] = {
       {{"9.0.0.1", "0.0.0.0", 0, 0}},          // text order: "9" after "1"
       {{"10.0.0.1", "239.1.1.2", 0, 0}},       // then dip
       {{"10.0.0.1", "239.1.1.1", 101, 0}},     // then the VLAN
       {{"10.0.0.1", "239.1.1.1", 100, 4661}},  // then the LIF
   };
   for (const auto& c : cases) {
      EXPECT_LT(base, c.greater) << c.greater;
      EXPECT_NE(base, c.greater) << c.greater;
   }
   const VxlanUnderlayMrouteEntry copy = base;
   EXPECT_EQ(copy, base);
   EXPECT_TRUE(VxlanUnderlayMrouteEntry::isEq(copy, base));
}

// One field that differs from its default is enough. The sip "::" counts as set because it is
// non-empty text, although it spells the unspecified address.
TEST(VxlanUnderlayMrouteEntry, TrueUnlessTheDefault) {
   EXPECT_FALSE(VxlanUnderlayMrouteEntry{});
   EXPECT_TRUE((VxlanUnderlayMrouteEntry{"", "", 0, 1}));
   EXPECT_TRUE((VxlanUnderlayMrouteEntry{"::", "", 0, 0}));
}

TEST(VxlanUnderlayMrouteEntry, TextRoundTrip) {
   // The quotes inside dip check the escaping: they are written as \" and must be read back as
   // plain quotes.
   const VxlanUnderlayMrouteEntry e{"10.0.0.1", "a \"b\"", 100, 4660};
   const std::string t = e.stringValue();
   EXPECT_EQ(
       t,
       "Hardware::VelkTunnel::VxlanUnderlayMrouteEntry(sip=\"10.0.0.1\", dip=\"a \\\"b\\\"\", "
       "vlanId=100, lifIndex=4660)");
   EXPECT_EQ(VxlanUnderlayMrouteEntry::fromString(t), e);
   // The text must be used up completely; a single trailing blank is refused.
   EXPECT_THROW(VxlanUnderlayMrouteEntry::fromString(t + " "), std::invalid_argument);
   // 70000 does not fit in 16 bits. It must be refused, not wrapped to 4464.
   EXPECT_THROW(VxlanUnderlayMrouteEntry::fromString(
                    "Hardware::VelkTunnel::VxlanUnderlayMrouteEntry(sip=\"\", dip=\"\", "
                    "vlanId=70000, lifIndex=0)"),
                std::invalid_argument);
}

TEST(VxlanUnderlayMrouteEntries, IndexedInInsertionOrder) {
   VxlanUnderlayMrouteEntries list;
   EXPECT_FALSE(list);
   list.entryPush({"a", "", 0, 0});
   list.entryPush({"b", "", 0, 0});
   EXPECT_TRUE(list);
   // Replaces "b" at index 1; the pop below then returns "c", the last entry.
   list.entryIs(1, {"c", "", 0, 0});
   VxlanUnderlayMrouteEntries copy = list;
   EXPECT_EQ(copy, list);
   // Index 2 equals the size here. entryIs replaces existing entries only and does not append.
   EXPECT_THROW(list.entryIs(2, {}), std::out_of_range);
   EXPECT_EQ(list.entryPop().sip, "c");
   // The copy owns its entries: it still holds both after the pop.
   EXPECT_NE(copy, list);
   list.entryPopAll();
   EXPECT_THROW(list.entryPop(), std::out_of_range);
}

// The tracker is reached through the allocator type and may already count other storage, so the
// checks are relative to the count at the start: one more while the list holds its entry, the same
// again once it is destroyed.
TEST(VxlanUnderlayMrouteEntries, StorageIsCounted) {
   auto& tracker = VxlanUnderlayMrouteEntries::EntryList::allocator_type::tracker();
   const std::uint64_t live = tracker.live();
   {
      VxlanUnderlayMrouteEntries list;
      list.entryPush({"a", "", 0, 0});
      EXPECT_EQ(tracker.live(), live + 1);
   }
   EXPECT_EQ(tracker.live(), live);
}

// The call has to end the process, so it runs in the child that EXPECT_DEATH starts, and the
// message is matched against what that child writes to stderr.
TEST(VxlanUnderlayMrouteEntriesDeathTest, HasNoTextForm) {
   EXPECT_DEATH(
       {
          Vorn::CharRange r("Hardware::VelkTunnel::VxlanUnderlayMrouteEntries()");
          VxlanUnderlayMrouteEntries::fromCharRange(r);
       },
       "No String constructor for VxlanUnderlayMrouteEntries - has collection");
}

}  // namespace
