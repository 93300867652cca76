// The feature-request collections: a feature set keeps its first-insertion
// order across its inline capacity, and an interface set stays in id order
// whatever order it is filled in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkTunnel/Cli/InLifFeatureRequests.h"

namespace {

using Hardware::VelkTunnel::LabelSharing::FeatureTypeSet;
using Hardware::VelkTunnel::LabelSharing::InLifFeatureRequestIntfSet;
using Hardware::VelkTunnel::LabelSharing::IntfFeatureSet;
using Zonet::IntfId;

// The cast lets a case use any type number up to 255, whether or not an enumerator has that value.
VelkTcam::InLifFeatureType ft(unsigned n) {
   return static_cast<VelkTcam::InLifFeatureType>(n);
}

// Writes the types in iteration order as decimal numbers, so that insertion order can be compared
// as text: 24 then 29 gives "24,29,". An entry whose flag is false gets "?," instead and so fails
// the comparison.
std::string order(const FeatureTypeSet& s) {
   std::string out;
   for (const auto& [type, present] : s) {
      out += std::to_string(static_cast<unsigned>(type)) + (present ? "," : "?,");
   }
   return out;
}

TEST(FeatureTypeSet, KeepsFirstInsertionOrderAcrossItsInlineCapacity) {
   struct Step {
      bool insert;
      unsigned type;
   };
   struct Case {
      const char* name;
      std::vector<Step> steps;
      const char* want;
   };
   // The third case crosses the inline limit in both directions: seven types, six after erasing 2,
   // seven again with 8, five after erasing 8 and 7, then six with 9, which still goes last.
   const Case cases[] = {
       {"repeats change nothing", {{true, 24}, {true, 29}, {true, 24}}, "24,29,"},
       {"the eighth goes past the inline six",
        {{true, 1}, {true, 2}, {true, 3}, {true, 4}, {true, 5}, {true, 6}, {true, 7}, {true, 255}},
        "1,2,3,4,5,6,7,255,"},
       {"erasing back to six, then inserting again",
        {{true, 1},
         {true, 2},
         {true, 3},
         {true, 4},
         {true, 5},
         {true, 6},
         {true, 7},
         {false, 2},
         {true, 8},
         {false, 8},
         {false, 7},
         {true, 9}},
        "1,3,4,5,6,9,"},
       {"erasing the first and an absent one",
        {{true, 0}, {true, 44}, {false, 0}, {false, 3}},
        "44,"},
       {"a type erased and inserted again goes last",
        {{true, 24}, {true, 25}, {false, 24}, {true, 24}},
        "25,24,"},
   };
   for (const Case& c : cases) {
      FeatureTypeSet s;
      std::vector<unsigned> in;
      for (const Step& step : c.steps) {
         if (step.insert) {
            s.insert(ft(step.type));
         } else {
            s.erase(ft(step.type));
         }
      }
      EXPECT_EQ(order(s), c.want) << c.name;
      unsigned count = 0;
      // Asks about each 8-bit type number. A type that lookup still finds after iteration has
      // dropped it makes the count differ from size().
      for (unsigned t = 0; t < 256; ++t) count += s.contains(ft(t));
      EXPECT_EQ(count, s.size()) << c.name;
      for (const auto& [type, present] : s) EXPECT_TRUE(s.contains(type)) << c.name;
   }
   FeatureTypeSet s;
   // Ten types take the set past its inline six, so clear() has to empty the larger form too. The
   // later "3," shows that no earlier order survives.
   for (unsigned t = 0; t < 10; ++t) s.insert(ft(t));
   s.clear();
   EXPECT_TRUE(s.empty());
   EXPECT_FALSE(s.contains(ft(3)));
   s.insert(ft(3));
   EXPECT_EQ(order(s), "3,");
}

TEST(InLifFeatureRequestIntfSet, FilledInAnyOrderStaysInIdOrderAndMerges) {
   auto set = Pindle::make<InLifFeatureRequestIntfSet>(0);
   auto features = [](std::initializer_list<unsigned> types) {
      FeatureTypeSet s;
      for (unsigned t : types) s.insert(ft(t));
      return s;
   };
   set->intfFeatureSetIs(IntfId("Ethernet5"), features({24}));
   set->intfFeatureSetIs(IntfId("Ethernet9"), features({29}));
   set->intfFeatureSetIs(IntfId("Ethernet1"), features({26}));
   // An interface already there gains the new features after its own.
   set->intfFeatureSetIs(IntfId("Ethernet5"), features({25, 24}));
   // An empty feature set still creates the member, which shows as "Et7=" with nothing after it.
   set->intfFeatureSetIs(IntfId("Ethernet7"), features({}));
   // Without a feature set the call returns the member, here the existing Ethernet9, so 24 goes
   // after its 29.
   set->intfFeatureSetIs(IntfId("Ethernet9"))->featureTypeIs(ft(24));
   std::string shape;
   for (const auto& [intf, member] : set->intfFeatureSet()) {
      EXPECT_EQ(member->intfId(), intf);
      shape += intf.shortName() + "=" + order(member->featureType()) + " ";
   }
   EXPECT_EQ(shape, "Et1=26, Et5=24,25, Et7= Et9=29,24, ");
   EXPECT_TRUE(set->intfFeatureSetDel(IntfId("Ethernet5")));
   EXPECT_FALSE(set->intfFeatureSet(IntfId("Ethernet5")));
   // The new Ethernet5 holds just 30, with nothing left of the 24 and 25 it had before deletion.
   // It is the fourth member beside 1, 7 and 9.
   set->intfFeatureSetIs(IntfId("Ethernet5"), features({30}));
   EXPECT_EQ(set->intfFeatureSet().size(), 4u);
   EXPECT_EQ(order(set->intfFeatureSet(IntfId("Ethernet5"))->featureType()), "30,");
}

}  // namespace
