/*
 * Drives a status object through its setters and deletions and reads it back, with one system-wide
 * type kept beside per-FAP types and revisions. Lookups by FAP give a pointer that is null when
 * the FAP has no entry, so the tests assert it before dereferencing.
 */
#include <gtest/gtest.h>

#include <map>

#include "Hardware/Velk/Status.h"

namespace {

using namespace Hardware::Velk;

TEST(VelkStatus, PerFapTypeAndRevision) {
   auto s = Pindle::make<Status>();
   s->fapTypeIs(fapTypeJericho2);
   s->fapTypeIs(4, fapTypeJericho);
   s->fapTypeIs(0, fapTypeJericho2);
   s->fapRevisionIs(4, 5);
   s->fapRevisionIs(4, 6);

   EXPECT_EQ(s->fapType(), fapTypeJericho2) << "the system word is apart from the FAPs'";
   ASSERT_NE(s->fapType(4), nullptr);
   EXPECT_EQ(*s->fapType(4), fapTypeJericho);
   EXPECT_EQ(s->fapType(1), nullptr) << "a FAP the status does not list";
   // FAP 0 was set after FAP 4 yet comes first. The system-wide type adds no entry.
   EXPECT_EQ(s->fapTypes(), (std::map<FapId, FapType>{{0, 3}, {4, 2}})) << "ascending by FAP";
   ASSERT_NE(s->fapRevision(4), nullptr);
   EXPECT_EQ(*s->fapRevision(4), 6u) << "the last revision set holds";
   EXPECT_EQ(s->fapRevision(0), nullptr) << "type and revision are listed separately";

   // Type and revision need a deletion each, since neither list follows the other.
   s->fapTypeDel(4);
   s->fapRevisionDel(4);
   EXPECT_EQ(s->fapType(4), nullptr);
   EXPECT_TRUE(s->fapRevisions().empty());
}

}  // namespace
