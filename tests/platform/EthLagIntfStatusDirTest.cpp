/*
 * Checks that a port-channel directory tells a listed interface with a null status from an
 * unlisted one, and that a port-channel's members keep the order they were added in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Interface/EthLagIntfStatusDir.h"

namespace {

using Interface::EthLagIntfStatus;
using Zonet::IntfId;

TEST(EthLagIntfStatusDir, NullStatusesAndMemberOrder) {
   const IntfId po("Port-Channel10"), listedOnly("Port-Channel20");
   auto lag = Pindle::make<EthLagIntfStatus>(po);
   for (const char* m : {"Ethernet9", "Ethernet2", "Ethernet5"}) lag->memberIs(IntfId(m));
   // Adding Ethernet9 again neither duplicates it nor moves it to the end: the list below still
   // has three members with Ethernet9 first.
   lag->memberIs(IntfId("Ethernet9"));

   auto dir = Pindle::make<Interface::EthLagIntfStatusDir>();
   dir->intfStatusIs(po, lag);
   dir->intfStatusIs(listedOnly, nullptr);

   EXPECT_TRUE(dir->intfStatusHas(listedOnly));
   EXPECT_EQ(dir->intfStatus(listedOnly), nullptr) << "listed with a null status";
   EXPECT_FALSE(dir->intfStatusHas(IntfId("Port-Channel30")));
   EXPECT_EQ(dir->intfStatus(IntfId("Port-Channel30")), nullptr);

   std::vector<IntfId> members;
   for (const auto& [id, status] : dir->intfStatus(po)->member()) {
      EXPECT_EQ(status->intfId(), id) << "a member's status carries its own id";
      members.push_back(id);
   }
   EXPECT_EQ(members,
             (std::vector<IntfId>{IntfId("Ethernet9"), IntfId("Ethernet2"), IntfId("Ethernet5")}))
       << "the order members were added";
}

}  // namespace
