// The fills of the process-wide VRF name maps, called through the dispatcher:
// what they add, that they never remove, and that a missing source leaves the
// maps alone. The maps outlive every entity, so each case starts by emptying
// them itself (the library never clears them).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "VelkTunnel/Cli/NameTables.h"
#include "support/ViewRun.h"

namespace {

using namespace Hardware::VelkTunnel;
using RifMap = std::map<std::uint32_t, std::string>;

struct VrfMapsTest : testing::Test {
   void SetUp() override {
      rifIndexToVrfMap.clear();
      vrfIdToVrfNameMap.clear();
      params.vrfToRifIndexMapConfig = config;
      params.routingHwRouteStatus = status;
   }
   void TearDown() override { SetUp(); }

   RifMap rifs() const { return {rifIndexToVrfMap.begin(), rifIndexToVrfMap.end()}; }
   void fillRifs(velktest::ViewRun& run) {
      EXPECT_EQ(run.call("populateRifIndexToVrfMap").code, 0);
   }

   Pindle::Ptr<Hardware::Velk::VrfToRifIndexMapConfig> config =
       Pindle::make<Hardware::Velk::VrfToRifIndexMapConfig>();
   Pindle::Ptr<Routing::Hardware::RouteStatus> status =
       Pindle::make<Routing::Hardware::RouteStatus>();
   velktest::Params params;
};

TEST_F(VrfMapsTest, RifFillsAddAndOverwriteButNeverRemove) {
   velktest::ViewRun run(params);
   config->vrfToRifIndexMapIs("red", 10);
   config->vrfToRifIndexMapIs("blue", 11);
   fillRifs(run);
   EXPECT_EQ(rifs(), (RifMap{{10, "red"}, {11, "blue"}}));

   // blue removed: its RIF keeps the name.
   config->vrfToRifIndexMapDel("blue");
   fillRifs(run);
   EXPECT_EQ(rifs(), (RifMap{{10, "red"}, {11, "blue"}}));

   // red moved to RIF 12: both RIFs name it.
   config->vrfToRifIndexMapIs("red", 12);
   fillRifs(run);
   EXPECT_EQ(rifs(), (RifMap{{10, "red"}, {11, "blue"}, {12, "red"}}));

   // A find-or-insert lookup leaves the empty name, which a later fill replaces.
   EXPECT_EQ(rifIndexToVrfMap[99], "");
   EXPECT_EQ(rifs().count(99), 1u);
   config->vrfToRifIndexMapIs("green", 99);
   config->vrfToRifIndexMapIs("top", 65535);
   fillRifs(run);
   EXPECT_EQ(rifIndexToVrfMap[99], "green");
   EXPECT_EQ(rifIndexToVrfMap[65535], "top");  // zero-extended
}

TEST_F(VrfMapsTest, TwoVrfsOnOneRifNameTheLaterOne) {
   config->vrfToRifIndexMapIs("red", 10);
   config->vrfToRifIndexMapIs("blue", 10);
   velktest::ViewRun run(params);
   fillRifs(run);
   EXPECT_EQ(rifs(), (RifMap{{10, "blue"}}));
}

TEST_F(VrfMapsTest, VrfIdFillTakesTheRouteStatus) {
   status->vrfStatusIs("red", {5});
   velktest::ViewRun run(params);
   EXPECT_EQ(run.call("populateVrfIdToVrfNameMap").code, 0);
   EXPECT_EQ((RifMap{vrfIdToVrfNameMap.begin(), vrfIdToVrfNameMap.end()}), (RifMap{{5, "red"}}));
   EXPECT_TRUE(rifIndexToVrfMap.empty());
}

TEST_F(VrfMapsTest, WithoutTheirObjectsTheFillsDoNothing) {
   velktest::ViewRun run(velktest::Params{});
   EXPECT_EQ(run.call("populateVrfIdToVrfNameMap").code, 0);
   EXPECT_EQ(run.call("populateRifIndexToVrfMap").code, 0);
   EXPECT_TRUE(vrfIdToVrfNameMap.empty());
   EXPECT_TRUE(rifIndexToVrfMap.empty());
}

}  // namespace
