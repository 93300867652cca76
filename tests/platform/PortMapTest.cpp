/*
 * Checks that PortMap recognises its null value, compares and hashes its fields in order, and is
 * what a new Status returns for a port it has no map for.
 */
#include <gtest/gtest.h>

#include "Hardware/Velk/PortMap.h"
#include "Hardware/Velk/Status.h"

namespace {

using Hardware::Velk::PortMap;

// Invalid is the null FAP id, whatever the port and core.
TEST(PortMap, InvalidIsTheNullFap) {
   // 0x7ff and 0x801 sit on either side of the null id 0x800 and are both valid, so the check is
   // for that one value and not for a range.
   const struct {
      PortMap map;
      bool invalid;
   } cases[] = {
       {PortMap{}, true},          {{0x800, 0x100, 6}, true}, {{0x800, 5, 0}, true},
       {{0x800, 0x100, 5}, true},  {{0x800, 0, 0}, true},     {{0, 0x100, 6}, false},
       {{0x7ff, 0x100, 6}, false}, {{5, 17, 0}, false},       {{0x801, 0x100, 6}, false},
   };
   for (const auto& c : cases) EXPECT_EQ(c.map.isInvalid(), c.invalid) << c.map;
}

TEST(PortMap, DefaultEqualityAndHash) {
   const PortMap invalid = PortMap::invalid();
   EXPECT_EQ(invalid, (PortMap{0x800, 0x100, 6}));
   EXPECT_TRUE(PortMap::isEq({1, 2, 3}, {1, 2, 3}));
   EXPECT_FALSE(PortMap::isEq({1, 2, 3}, {1, 3, 2}));
   // The seed defaults to 0, and changing it to 1 changes the hash.
   EXPECT_EQ((PortMap{1, 2, 3}).hash(0), (PortMap{1, 2, 3}).hash());
   EXPECT_NE((PortMap{1, 2, 3}).hash(0), (PortMap{1, 3, 2}).hash(0));
   EXPECT_NE((PortMap{1, 2, 3}).hash(0), (PortMap{1, 2, 3}).hash(1));
   auto s = Pindle::make<Hardware::Velk::Status>();
   EXPECT_EQ(s->portMap(1), invalid);
   EXPECT_EQ(s->portMap(Hardware::Velk::systemPhyPortIdNone), invalid);
   EXPECT_EQ((PortMap{5, 17, 0}).stringValue(), "PortMap(fapId=5, fapPortId=17, localCoreId=0)");
}

}  // namespace
