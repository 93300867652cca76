/*
 * Checks two choices made from the chip status: the factory for fixed chunk sizes and the mode for
 * DMA memory. A size object has to be initialized with a platform type before its size is read. A
 * null status is a valid input to both.
 */
#include <gtest/gtest.h>

#include "Hardware/Velk/DmamemMode.h"
#include "Hardware/VelkTunnel/ChunkSize.h"

namespace {

using Hardware::Velk::Status;

Status::PtrConst statusOf(Hardware::Velk::FapType type) {
   auto s = Pindle::make<Status>();
   s->fapTypeIs(type);
   return s;
}

TEST(FixedSizeChunkFactory, GivesAValidSizeOnSupportedPlatformsOnly) {
   struct Case {
      Status::PtrConst status;
      Hardware::Velk::MdbSystemProfile profile;
   } cases[] = {{nullptr, 0},     {statusOf(0), 0}, {statusOf(2), 0},
                {statusOf(3), 0}, {statusOf(3), 2}, {statusOf(3), 255}};
   for (const Case& c : cases) {
      // The factory returns an object for each status here, null included; whether the size is
      // valid depends on the platform type given next.
      auto size = Hardware::VelkTunnel::fixedSizeChunkFactory(c.status, c.profile);
      ASSERT_TRUE(size);
      size->initialize(Gantry::PlatformType::hardware);
      EXPECT_TRUE(size->isValid());
      EXPECT_GE(size->size(), 192u);
      size->initialize(Gantry::PlatformType::simulation);
      EXPECT_TRUE(size->isValid());
      // The same object was valid a moment ago, so an unknown platform must clear the earlier size
      // to 0 and not keep it.
      size->initialize(Gantry::PlatformType::unknown);
      EXPECT_FALSE(size->isValid());
      EXPECT_EQ(size->size(), 0u);
   }
   auto j2 = Hardware::VelkTunnel::fixedSizeChunkFactory(statusOf(3), 0);
   auto j2Large = Hardware::VelkTunnel::fixedSizeChunkFactory(statusOf(3), 2);
   j2->initialize(Gantry::PlatformType::hardware);
   j2Large->initialize(Gantry::PlatformType::hardware);
   // With FAP type 3 the system profile matters: profile 2 must give a larger chunk than profile
   // 0.
   EXPECT_LT(j2->size(), j2Large->size());
}

TEST(GantryDmamemMode, OnlyJericho2UsesDmaMemory) {
   EXPECT_EQ(Hardware::Velk::getGantryDmamemMode(nullptr), Gantry::DmamemMode::none);
   EXPECT_EQ(Hardware::Velk::getGantryDmamemMode(statusOf(2)), Gantry::DmamemMode::none);
   EXPECT_EQ(Hardware::Velk::getGantryDmamemMode(statusOf(3)), Gantry::DmamemMode::dmamem);
}

}  // namespace
