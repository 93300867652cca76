/*
 * Checks the encapsulation settings of subinterfaces. The first test covers the order in which
 * flexible encapsulation entries and their tag pairs are kept, and how a pair iterator behaves at
 * its end. The second derives a VLAN id from the dot1q tags and then files the config in a
 * directory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Interface/SubIntfConfigDir.h"
#include "Omba/FlexEncap.h"
#include "Pindle/Exceptions.h"

namespace {

using Omba::VlanTagEncap;

std::vector<VlanTagEncap> pairsOf(const Omba::FlexEncapEntry& e) {
   std::vector<VlanTagEncap> out;
   for (auto i = e.vlanTagEncapPairIteratorConst(); i; ++i) out.push_back(i.select());
   return out;
}

TEST(SubIntfConfig, FlexEncapEntriesAndPairsKeepTheirOrder) {
   VlanTagEncap a;
   a.outerVid = 100;
   VlanTagEncap b = a;
   b.innerVid = 200;
   b.innerTpid = 0x88a8;

   Omba::FlexEncapEntry second, first;
   second.vlanTagEncapPairIs(b);
   first.vlanTagEncapPairIs(a);
   first.vlanTagEncapPairIs(b);
   auto flex = Pindle::make<Omba::FlexEncap>();
   flex->entryIs("zz", first);
   flex->entryIs("aa", second);
   // Setting "zz" again must keep its place; if it moved to the back, "aa" would come first.
   flex->entryIs("zz", first);
   ASSERT_EQ(flex->entry().begin()->first, "zz") << "insertion order, not name order";
   EXPECT_EQ(pairsOf(flex->entry().begin()->second), (std::vector<VlanTagEncap>{a, b}));

   const Omba::FlexEncapEntry none;
   auto end = none.vlanTagEncapPairIteratorConst();
   EXPECT_FALSE(end);
   EXPECT_EQ(end.select(), VlanTagEncap{}) << "at the end: the default encapsulation";
   EXPECT_FALSE(++end) << "stepping at the end stays there";
}

TEST(SubIntfConfig, VlanIdIsTheOuterDot1qTag) {
   const Zonet::IntfId et("Ethernet1.10");
   auto config = Pindle::make<Interface::SubIntfConfig>(et);
   EXPECT_TRUE(config->vlanId().isNone());
   EXPECT_EQ(config->flexEncap(), nullptr);
   config->dot1qEncapIs({100, 200});
   EXPECT_EQ(config->vlanId().value(), 100u);
   // The setter accepts 4095, which 802.1Q reserves; the range error comes when the VLAN id is
   // read.
   config->dot1qEncapIs({4095, 0});
   EXPECT_THROW(config->vlanId(), Pindle::RangeException);

   auto dir = Pindle::make<Interface::SubIntfConfigDir>();
   // No key is passed: the directory files the config under its own interface id. The null config
   // that follows is ignored, so the size stays 1.
   dir->intfConfigIs(config);
   dir->intfConfigIs(nullptr);
   EXPECT_EQ(dir->intfConfig().size(), 1u);
   EXPECT_EQ(dir->intfConfig(et), config);
   EXPECT_EQ(dir->intfConfig(Zonet::IntfId("Ethernet1.11")), nullptr);
}

}  // namespace
