// The walk of a database's granted banks: which grants give banks, the bank
// and index order, the entry tests and the paired banks of database 175.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"
#include "support/TcamFixture.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
namespace Rec = TunnelTerminationTcamRecord;
using Visits = std::vector<std::pair<unsigned, std::uint32_t>>;

// Checks which bank and index pairs the TCAM walks visit, and in what order, for a given grant.
// switchFor() fills both TCAMs and sets the grant a case asks for; the test then reads the bank
// map back through the entity and hands it to the plain or the paired walk, depending on the
// database. The callbacks record their visits, and the whole list is compared, so a wrong order
// fails as well as a wrong set. The grant is set before run() creates the entity that the walk
// reads from.
enum class Grant { noStatus, absentKey, defaultGrant, bankMap };

struct WalkCase {
   const char* name;
   Grant grant;
   // Bit n grants bank n: 0x0801 is banks 0 and 11. It is read only when the grant is
   // Grant::bankMap.
   std::uint16_t bankMap;
   std::uint32_t entriesPerBank;
   VelkTcam::Database database;  // 175: the paired walk
   // Applies to the plain walk alone; the paired walk is not given a test.
   TcamEntryTest test;
   Visits expected;
   const char* trace = nullptr;  // a level-0 line the walk writes
};

// Every bank 0 to 15 of both TCAMs holds entries: in the tunnel-termination
// TCAM index 0 an IPv4 key, index 1 an IPv6 key, index 2 empty; in the
// extended TCAM a valid key at every index but 2.
velktest::TcamSwitch switchFor(const WalkCase& c) {
   velktest::TcamSwitch s(Hardware::Velk::fapTypeJericho2, c.entriesPerBank);
   // More banks are filled than can be granted. If bits 12 to 15 were followed, the walk would
   // find entries there and the 0xf000 cases would fail.
   for (std::uint8_t bank = 0; bank < 16; ++bank) {
      s.termTcam.bankIs(bank);
      s.vrfTcam.bankIs(bank);
      for (std::uint32_t i = 0; i < c.entriesPerBank; ++i) {
         TunnelTerminationTcamEntryState e;
         e.kind = i == 0 ? Rec::kindIpv4 : i == 1 ? Rec::kindIpv6 : 0;
         // Set even at index 2, so it is the kind alone that separates the indexes. That is why
         // notV4 visits index 2 along with the IPv6 entry at index 1.
         e.valid = true;
         s.termTcam.entryIs(bank, i, e);
         Ip6VrfSelectionTcamEntry x;
         x.label = i == 2 ? 0 : 1;
         s.vrfTcam.entryIs(bank, i, x);
      }
   }
   switch (c.grant) {
      case Grant::noStatus:
         s.sw.params.tcamGrantStatus = nullptr;
         break;
      case Grant::absentKey:
         // The full map goes to the neighbouring database number, so a status exists and holds a
         // grant, just not for the database being walked.
         s.grantIs(static_cast<VelkTcam::Database>(c.database + 1), 0x0fff);
         break;
      case Grant::defaultGrant:
         // The key is present with an empty bank map, which must give the same result as no key at
         // all.
         s.grantIs(c.database, 0);
         break;
      case Grant::bankMap:
         s.grantIs(c.database, c.bankMap);
         break;
   }
   return s;
}

class TcamWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(TcamWalk, VisitsTheGrantedBanksInOrder) {
   const WalkCase& c = GetParam();
   velktest::TcamSwitch s = switchFor(c);
   auto run = s.run();
   velktest::TraceCapture trace;
   // A reference to the entity held by run, which therefore has to stay alive until the walk is
   // over.
   const CliHelper& e = run->entity();
   const std::uint16_t banks = tcamGrantBankMap(e.tcamGrantStatus().get(), c.database);
   Visits got;
   if (c.database == TcamDatabase::ip6VrfSelection) {
      // Both the TCAM and its action table are passed. A pair is reported under its even bank
      // only, so the odd bank never shows up in the visits.
      walkTcamBankPairs(
          banks, e.ip6VrfSelectionTcamShadow().get(), e.ip6VrfSelectionActionShadow().get(), 3,
          "walkTest",
          [&](std::uint16_t bank, std::uint32_t index, const Ip6VrfSelectionTcamEntry&,
              const TcamActionBank&) { got.emplace_back(bank, index); });
   } else {
      walkTcamBanks(banks, e.tunnelTerminationTcamShadow().get(), c.test,
                    [&](std::uint8_t bank, std::uint32_t index) { got.emplace_back(bank, index); });
   }
   EXPECT_EQ(got, c.expected);
   if (c.trace) {
      EXPECT_TRUE(trace.has(c.trace)) << testing::PrintToString(trace.lines());
   } else {
      // Only level-0 lines are ruled out; lines at other levels do not fail the case.
      EXPECT_FALSE(trace.hasPrefix("0 ")) << testing::PrintToString(trace.lines());
   }
}

constexpr VelkTcam::Database db140 = TcamDatabase::tunnelTermination;
constexpr VelkTcam::Database db175 = TcamDatabase::ip6VrfSelection;
constexpr auto none = TcamEntryTest::none;

// 0x000a is banks 1 and 3, and 0x000c is the pair 2 and 3, where index 2 is left out because its
// label is 0. 0x0034 is 52, bits 2, 4 and 5: bank 2 lacks bank 3 and is skipped with a trace, and
// the walk goes on to the pair 4 and 5. Ungranted pairs and bits 12 to 15 are passed over without
// a level-0 line.
INSTANTIATE_TEST_SUITE_P(
    Walk, TcamWalk,
    testing::Values(
        WalkCase{"AbsentKey", Grant::absentKey, 0, 3, db140, none, {}},
        WalkCase{"DefaultGrant", Grant::defaultGrant, 0, 3, db140, none, {}},
        WalkCase{"NoStatus", Grant::noStatus, 0, 3, db140, none, {}},
        WalkCase{"Banks0And11",
                 Grant::bankMap,
                 0x0801,
                 3,
                 db140,
                 none,
                 {{0, 0}, {0, 1}, {0, 2}, {11, 0}, {11, 1}, {11, 2}}},
        WalkCase{"Bits12To15AreNeverBanks", Grant::bankMap, 0xf000, 3, db140, none, {}},
        WalkCase{"NoEntriesPerBank", Grant::bankMap, 0x0fff, 0, db140, none, {}},
        WalkCase{"IsV4", Grant::bankMap, 0x000a, 3, db140, TcamEntryTest::isV4, {{1, 0}, {3, 0}}},
        WalkCase{"IsV6", Grant::bankMap, 0x000a, 3, db140, TcamEntryTest::isV6, {{1, 1}, {3, 1}}},
        WalkCase{"NotV4", Grant::bankMap, 0x0002, 3, db140, TcamEntryTest::notV4, {{1, 1}, {1, 2}}},
        WalkCase{"PairOf2And3", Grant::bankMap, 0x000c, 4, db175, none, {{2, 0}, {2, 1}, {2, 3}}},
        WalkCase{"EvenBankWithoutItsOddBankIsSkipped",
                 Grant::bankMap,
                 0x0034,
                 2,
                 db175,
                 none,
                 {{4, 0}, {4, 1}},
                 "0 walkTest: ( 1 << ( bank + 1 ) ) & bankMap does not hold for bank 2, bank "
                 "map 52; the pair is skipped"},
        WalkCase{"PairedBits12To15", Grant::bankMap, 0xf000, 2, db175, none, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
