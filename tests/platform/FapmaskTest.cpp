/*
 * Checks the FAP id type and the set of such ids: which numbers an id accepts, how a set is walked
 * in order, compared, merged and turned into text and back. One helper builds a set by switching
 * ids on one at a time, and the other lists a set by asking repeatedly for the next member. The
 * null id, value 128, ties both halves together: it starts a walk, ends it, and is never a member.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Pindle/Exceptions.h"
#include "TolmAccel/FapId.h"
#include "TolmAccel/Fapmask.h"

namespace {

using TolmAccel::FapId;
using TolmAccel::Fapmask;

Fapmask maskOf(std::initializer_list<unsigned> ids) {
   Fapmask m;
   for (unsigned id : ids) m.fapIdIs(FapId(id), true);
   return m;
}

std::vector<unsigned> walk(const Fapmask& m) {
   std::vector<unsigned> out;
   // Null is both the start and the end mark: nextFapId(null) gives the lowest member, and null
   // comes back after the highest. For {3, 5} the calls return 3, 5, then null.
   for (FapId id = m.nextFapId(FapId::null()); !id.isNull(); id = m.nextFapId(id))
      out.push_back(id.value());
   return out;
}

TEST(FapId, RangeCheckAndChipStatusConversion) {
   EXPECT_TRUE(FapId().isNull());
   EXPECT_EQ(FapId(128), FapId::null());
   EXPECT_EQ(FapId::allFaps().value(), 127);
   try {
      // 128 is still accepted because it is the null value, so 129 is the first number refused.
      FapId(129);
      FAIL() << "129 accepted";
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(),
                   "TolmAccel::FapId::value < TolmAccel::FapId::min or > TolmAccel::FapId::null "
                   "not allowed");
   }
   // The low 16 bits of 0x10000 are zero, so a check made after narrowing to 16 bits would take it
   // for id 0.
   EXPECT_THROW(FapId(0x10000), Pindle::RangeException);
}

// A chip-status id is checked whole: ids whose low 8 bits look valid (the chip's
// null id 0x800, 256, 383) are out of range like 129 to 255.
TEST(FapId, ChipStatusIdsAreCheckedBeforeNarrowing) {
   const struct {
      Hardware::Velk::FapId velk;
      std::optional<unsigned> want;  // none: the range exception
   } cases[] = {
       {0, 0u},   {1, 1u},   {127, 127u}, {128, 128u}, {129, {}},   {255, {}},
       {256, {}}, {383, {}}, {0x37f, {}}, {0x800, {}}, {0x880, {}}, {0xffff, {}},
   };
   for (const auto& c : cases) {
      SCOPED_TRACE(c.velk);
      if (c.want) {
         EXPECT_EQ(FapId::fromVelk(c.velk).value(), *c.want);
      } else {
         EXPECT_THROW(FapId::fromVelk(c.velk), Pindle::RangeException);
      }
   }
}

TEST(Fapmask, NextFapIdWalksMembersInOrder) {
   EXPECT_TRUE(walk(Fapmask()).empty());
   EXPECT_TRUE(Fapmask().empty());
   // The ids go in unsorted and come out ascending. 63 and 64 lie on either side of a 64-bit
   // boundary, and 127 is the last id.
   EXPECT_EQ(walk(maskOf({5, 3, 63, 64, 127})), (std::vector<unsigned>{3, 5, 63, 64, 127}));
   const Fapmask m = maskOf({3, 5});
   EXPECT_EQ(m.nextFapId(FapId::null()), FapId(3));
   EXPECT_EQ(m.nextFapId(FapId(3)), FapId(5));
   // The argument need not be a member: the search starts just after it, so 4 leads to 5.
   EXPECT_EQ(m.nextFapId(FapId(4)), FapId(5));
   EXPECT_EQ(m.nextFapId(FapId(5)), FapId::null());
   EXPECT_EQ(maskOf({127}).nextFapId(FapId(126)), FapId(127));
   EXPECT_EQ(maskOf({127}).nextFapId(FapId(127)), FapId::null());
}

TEST(Fapmask, AllFapsHoldsEveryId) {
   const Fapmask all = Fapmask::allFaps();
   EXPECT_EQ(all.fapIds(), 128u);
   EXPECT_EQ(all.nextFapId(FapId::null()), FapId(0));
   EXPECT_TRUE(all.fapId(FapId::allFaps()));
   EXPECT_FALSE(all.fapId(FapId::null()));
   EXPECT_EQ(walk(all).size(), 128u);
   Fapmask built;
   for (unsigned i = 0; i < 128; ++i) built.fapIdIs(FapId(i), true);
   EXPECT_TRUE(Fapmask::isEq(built, all));
   built.fapIdIs(FapId(64), false);
   EXPECT_FALSE(Fapmask::isEq(built, all));
   EXPECT_FALSE(built.fapId(FapId(64)));
   built.fapIdIs(FapId::null(), true);  // ignored
   EXPECT_EQ(built.fapIds(), 127u);
}

TEST(Fapmask, UnionAndIntersection) {
   Fapmask a = maskOf({1, 2, 70});
   const Fapmask b = maskOf({2, 3, 70, 100});
   Fapmask u = a;
   u |= b;
   EXPECT_EQ(u, maskOf({1, 2, 3, 70, 100}));
   a &= b;
   EXPECT_EQ(a, maskOf({2, 70}));
   a &= Fapmask();
   EXPECT_TRUE(a.empty());
   EXPECT_TRUE(Fapmask::isEq(a, Fapmask()));
}

TEST(Fapmask, TextRoundTrip) {
   struct Case {
      Fapmask mask;
      const char* text;
   };
   const Case cases[] = {
       {Fapmask(), ""},
       {maskOf({0, 1, 4}), "0,1,4"},
       {maskOf({127, 64, 63}), "63,64,127"},
   };
   for (const auto& c : cases) {
      EXPECT_EQ(c.mask.stringValue(), c.text);
      auto back = Fapmask::fromString(c.text);
      ASSERT_TRUE(back) << c.text;
      EXPECT_EQ(*back, c.mask) << c.text;
   }
   EXPECT_EQ(Fapmask::fromString(" 4 , 1"), maskOf({1, 4}));
   // Ids 0 to 9 take one digit, 10 to 99 two and 100 to 127 three, with 127 commas between 128
   // ids: 10 + 180 + 84 + 127 = 401 characters.
   EXPECT_EQ(Fapmask::allFaps().stringValue().size(), 10u + 90 * 2 + 28 * 3 + 127);
   // Empty items, signs and ids past 127 are refused, and so is "0001", although its value would
   // be in range.
   for (const char* bad : {"128", "1,,2", "1,", ",1", "a", "-1", "0001", "1;2"})
      EXPECT_FALSE(Fapmask::fromString(bad)) << bad;
}

}  // namespace
