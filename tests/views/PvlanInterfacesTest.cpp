// The private-VLAN interface table: which statuses are listed and in what order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/ViewRun.h"

namespace {

using Hardware::Velk::PvlanState;

// The operation must report done whatever it is given, including a null status, which then yields
// empty text.
std::string show(const Hardware::Velk::PvlanIntfStatus::PtrConst& status) {
   velktest::Params p;
   p.privateVlanStatus = status;
   const velktest::ViewResult r = velktest::ViewRun(p).call("pvlanInterfacesStatus");
   EXPECT_EQ(r.code, Pindle::Res::done);
   return r.text;
}

// Keys are given as VLAN then interface and added out of order. Rows sort by interface first, with
// numbers compared as numbers: Ethernet9 precedes Ethernet10, and on Ethernet2 VLAN 5 precedes 10.
TEST(PvlanInterfacesStatus, ListsStatusesWithoutAnInterfaceByInterfaceThenVlan) {
   auto status = Pindle::make<Hardware::Velk::PvlanIntfStatus>();
   const Zonet::IntfId et1("Ethernet1"), et2("Ethernet2"), et9("Ethernet9"), et10("Ethernet10");
   status->statusIs({10, et2}, {7, PvlanState::configured, {}});
   status->statusIs({101, et1}, {100, PvlanState::enabled, {}});
   status->statusIs({5, et2}, {7, PvlanState::failed, {}});
   status->statusIs({12, et10}, {7, PvlanState::enabled, {}});
   status->statusIs({12, et9}, {7, PvlanState::enabled, {}});
   // A status that names an interface is not listed, whatever its state.
   status->statusIs({13, et1}, {7, PvlanState::enabled, et2});
   const std::string text = show(status);
   EXPECT_EQ(text,
             "Ethernet1                 101         100  enabled  \n"
             "Ethernet2                   5           7  failed   \n"
             "Ethernet2                  10           7  configured\n"
             "Ethernet9                  12           7  enabled  \n"
             "Ethernet10                 12           7  enabled  \n");
   // State names are padded to nine characters, giving a row of 52. The ten letters of
   // "configured" are not cut, so that row is one longer.
   EXPECT_EQ(text.find('\n'), 52u);
}

TEST(PvlanInterfacesStatus, NothingToList) {
   EXPECT_EQ(show(nullptr), "");
   EXPECT_EQ(show(Pindle::make<Hardware::Velk::PvlanIntfStatus>()), "");
   // The heading is an operation of its own and appears even when there is nothing to list.
   velktest::ViewRun run;
   const std::string header = run.call("pvlanInterfacesHeader").text;
   EXPECT_EQ(std::count(header.begin(), header.end(), '\n'), 2) << "three lines";
}

TEST(PvlanInterfacesStatus, AStateWithoutANameEndsTheOperation) {
   auto status = Pindle::make<Hardware::Velk::PvlanIntfStatus>();
   // The value 3 has no name to print. The text checked below is that of libstdc++'s
   // unordered_map::at, so it depends on that library.
   status->statusIs({10, Zonet::IntfId("Ethernet1")}, {7, static_cast<PvlanState>(3), {}});
   velktest::Params p;
   p.privateVlanStatus = status;
   velktest::ViewRun run(p);
   try {
      // Called on the entity directly, so the exception arrives without passing through the
      // dispatcher.
      run.entity().pvlanInterfacesStatus();
      ADD_FAILURE() << "no exception";
   } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "_Map_base::at");
   }
}

}  // namespace
