/*
 * Makes and destroys objects of one node type and watches the per-type tracker count them.
 * Allocations and bytes only grow here, while the live count falls back once the last handle to an
 * object is gone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Pindle/Ptr.h"
#include "Vorn/AllocTrack.h"

namespace VornAllocTrackTest {

struct Tracked : Pindle::Node {
   PINDLE_HANDLES(Tracked)
   explicit Tracked(bool fail) {
      if (fail) throw std::runtime_error("no");
   }
   char payload[40] = {};
};

TEST(VornAllocTrack, CountsObjectsMadeAndDestroyed) {
   auto& t = Vorn::AllocTrackTypeInfo::forType(typeid(Tracked));
   EXPECT_EQ(&t, &Vorn::AllocTrackTypeInfo::forType(typeid(Tracked)));  // one tracker per type
   EXPECT_EQ(t.name(), "VornAllocTrackTest::Tracked");
   // The tracker is shared by the whole process, so the checks compare against these starting
   // values instead of zero.
   auto allocations = t.allocations(), bytes = t.bytes(), live = t.live();
   {
      auto a = Pindle::make<Tracked>(false);
      auto b = Pindle::make<Tracked>(false);
      Tracked::Ptr c = a;  // another handle is no other object
      EXPECT_EQ(t.live(), live + 2);
   }
   EXPECT_EQ(t.allocations(), allocations + 2);
   EXPECT_EQ(t.bytes(), bytes + 2 * sizeof(Tracked));
   EXPECT_EQ(t.live(), live);

   // A constructor that throws leaves nothing counted as live.
   EXPECT_THROW(Pindle::make<Tracked>(true), std::runtime_error);
   EXPECT_EQ(t.live(), live);

   bool listed = false;
   // Compares addresses, so the list must hold this very tracker and not merely one with the same
   // name.
   for (const auto* info : Vorn::AllocTrackTypeInfo::all()) listed |= info == &t;
   EXPECT_TRUE(listed);
}

}  // namespace VornAllocTrackTest
