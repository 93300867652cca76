/*
 * Tests reference-counted handles, their thread-safe mode, allocation tracking by type and the
 * text of range errors. A small node type adds to an outside counter when it is destroyed, so the
 * tests can see when that happens after the object is gone.
 */
#include <gtest/gtest.h>

#include "Pindle/Exceptions.h"
#include "Pindle/Ptr.h"

namespace {

struct Probe : Pindle::Node {
   PINDLE_HANDLES(Probe)
   explicit Probe(int* deaths) : deaths_(deaths) {}
   ~Probe() override { ++*deaths_; }
   int* deaths_;
};

TEST(PindlePtr, CountsReferencesAndDestroysAtZero) {
   int deaths = 0;
   {
      Probe::Ptr a = Pindle::make<Probe>(&deaths);
      EXPECT_EQ(a->useCount(), 1u);
      {
         Probe::Ptr b = a;
         Probe::PtrConst c = b;
         EXPECT_EQ(a->useCount(), 3u);
         EXPECT_TRUE(c == a);
      }
      EXPECT_EQ(a->useCount(), 1u);
      // `release` gives up the handle's reference without lowering the count, and `adopt` takes
      // over that same reference without raising it, so it stays 1.
      Probe* raw = a.release();
      EXPECT_EQ(deaths, 0);
      auto back = Probe::Ptr::adopt(raw);
      EXPECT_EQ(back->useCount(), 1u);
   }
   EXPECT_EQ(deaths, 1);
}

TEST(PindlePtr, AtomicCountsWhileThreadSafe) {
   int deaths = 0;
   Pindle::threadSafeIs(true);
   {
      auto a = Pindle::make<Probe>(&deaths);
      auto b = a;
      EXPECT_EQ(a->useCount(), 2u);
   }
   Pindle::threadSafeIs(false);
   EXPECT_EQ(deaths, 1);
}

TEST(PindlePtr, AllocationsAreTrackedPerType) {
   int deaths = 0;
   auto& tracker = Vorn::AllocTrackTypeInfo::forType(typeid(Probe));
   // Compared against a starting count, since the tracker belongs to the type and not to this
   // test.
   auto before = tracker.live();
   {
      auto a = Pindle::make<Probe>(&deaths);
      EXPECT_EQ(tracker.live(), before + 1);
   }
   EXPECT_EQ(tracker.live(), before);
}

TEST(PindleRange, MessageNamesTypeAndBounds) {
   Pindle::RangeException e("Bridging::VlanId", "value", "1", "4094");
   EXPECT_STREQ(e.what(), "Bridging::VlanId::value < 1 or > 4094 not allowed");
}

}  // namespace
