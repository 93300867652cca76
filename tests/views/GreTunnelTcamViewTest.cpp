// The GRE tunnel-termination view through the dispatcher: the rows of the
// grant of database 70, the in-LIF its action names (revision bases, the
// action below them, the range exception) and the VRF maps it fills.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/NameTables.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"
#include "support/TcamFixture.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
namespace Rec = TunnelTerminationTcamRecord;

// Three LIF bases of revision 3 in the shipped properties.
constexpr std::uint32_t base3 = 3 * 0x4000;

TunnelTerminationTcamEntryState greEntry(std::uint32_t underlayVrfId) {
   TunnelTerminationTcamEntryState e;
   e.kind = Rec::kindIpv4;
   e.valid = true;
   e.source = Zonet::IpAddr(0x0a000001);
   e.destination = Zonet::IpAddr(0x0a000002);
   e.underlayVrfId = underlayVrfId;
   return e;
}

// A Jericho switch with GRE entries, their in-LIFs and the VRF objects:
// red is VRF id 5 on RIF 10.
struct GreSwitch {
   velktest::TcamSwitch tcam{Hardware::Velk::fapTypeJericho};
   AradIhpLifTableWriter lifs{64};
   Pindle::Ptr<Routing::Hardware::RouteStatus> routes =
       Pindle::make<Routing::Hardware::RouteStatus>();
   Pindle::Ptr<Hardware::Velk::VrfToRifIndexMapConfig> rifs =
       Pindle::make<Hardware::Velk::VrfToRifIndexMapConfig>();
   // When set, replaces the revision properties of the entity; when empty, the shipped ones stay
   // in force.
   std::optional<FapRevProperties> properties;

   // The two name maps are global and filled by the view, so they are cleared here and again in
   // the destructor; otherwise names from one test would show up in the next.
   GreSwitch() {
      rifIndexToVrfMap.clear();
      vrfIdToVrfNameMap.clear();
      // The mask has one bit per bank: 0x0001 grants bank 0, and 0x0005 in a later case grants
      // banks 0 and 2.
      tcam.grantIs(TcamDatabase::greTermination, 0x0001);
      routes->vrfStatusIs("red", {5});
      rifs->vrfToRifIndexMapIs("red", 10);
   }
   ~GreSwitch() {
      rifIndexToVrfMap.clear();
      vrfIdToVrfNameMap.clear();
   }
   // The entry and its action share bank and index, which is how the view pairs them. The default
   // VRF id 5 is red.
   void greIs(std::uint8_t bank, std::uint32_t index, std::uint32_t action,
              std::uint32_t vrfId = 5) {
      tcam.termTcam.entryIs(bank, index, greEntry(vrfId));
      tcam.termActions.actionIs(bank, index, action);
   }
   // In-LIF 9 of bank 3 on RIF 10 (dword0 0x50), data 0x1234.
   void lif9Is() { lifs.lifEntryIs(VelkLifIndex(9, 3), AradLifEntry(1, {0x50, 0, 0x1234, 0, 0})); }
   std::unique_ptr<velktest::ViewRun> run() {
      // The tables are copied into the chunk here, so entries and in-LIFs have to be written
      // before run().
      ShadowChunkWriter w;
      w.tableIs("arad-tunnel-term-2-tcam", tcam.termTcam.data());
      w.tableIs("arad-tunnel-term-1-action", tcam.termActions.data());
      w.tableIs("arad-lif", lifs.data());
      tcam.sw.chunkIs(w);
      velktest::Params p = tcam.sw.params;
      p.routingHwRouteStatus = routes;
      p.vrfToRifIndexMapConfig = rifs;
      auto r = std::make_unique<velktest::ViewRun>(p);
      EXPECT_TRUE(r->entity().doInit());
      // Comes after doInit, when the entity's own properties can be overwritten, and before the
      // first call that needs a LIF base.
      if (properties) *r->entity().fapRevPropertiesIs() = *properties;
      return r;
   }
};

// Jericho bank 3 numbers LIF L as 3 bases plus n with (2n + 2) / 3 = L: 13 is LIF 9.
constexpr std::uint32_t lif9 = 13;

// 0xc00d is the action 0xc000 + 13, 4660 is the LIF data 0x1234, and 0xa is RIF 10, taken from
// dword0 0x50 >> 3. The first red is the underlay VRF, the second the overlay VRF.
const std::string lif9Row =
    "10.0.0.1           10.0.0.2             red            0xc00d    4660     red            0xa"
    "      \n";

// The column widths 18, 20, 14, 9, 8, 14 and 18 add up to 101, and six blanks between them make
// 107. There is no newline after the second line, and the header needs no switch state.
TEST(GreTunnelTcam, HeaderIsTwoLinesOf107) {
   velktest::ViewRun run;
   const std::string h = run.call("greTunnelTcamHeader").text;
   ASSERT_EQ(h.size(), 107u + 1 + 107);
   EXPECT_EQ(h.substr(0, 14), "Tunnel Source ");
   EXPECT_EQ(h[107], '\n');
   EXPECT_EQ(h.substr(108),
             "------------------ -------------------- -------------- --------- "
             "-------- -------------- ------------------");
}

// setUp fills the switch before the chunk is built; rows is the complete expected text, empty when
// no row is due.
struct GreCase {
   const char* name;
   std::function<void(GreSwitch&)> setUp;
   std::string rows;
};

class GreTunnelTcamRows : public testing::TestWithParam<GreCase> {};

TEST_P(GreTunnelTcamRows, ShowTheValidEntriesOfTheGrant) {
   GreSwitch s;
   GetParam().setUp(s);
   auto run = s.run();
   const velktest::ViewResult r = run->call("greTunnelTcamEntries");
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_EQ(r.text, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    View, GreTunnelTcamRows,
    testing::Values(
        GreCase{"OneEntry",
                [](GreSwitch& s) {
                   s.greIs(0, 0, base3 + lif9);
                   s.lif9Is();
                },
                lif9Row},
        GreCase{"RifIsBits3To14OfDword0",
                [](GreSwitch& s) {
                   s.greIs(0, 0, base3 + lif9);
                   // Bits 3 to 14 of 0xffff8058 give 0x58 >> 3 = 11, or 0xb; bits 15 to 31 are set
                   // to show that they are ignored. RIF 11 belongs to no VRF, so the overlay name
                   // is blank.
                   s.lifs.lifEntryIs(VelkLifIndex(9, 3), AradLifEntry(1, {0xffff8058, 0, 0, 0, 0}));
                },
                "10.0.0.1           10.0.0.2             red            0xc00d    0               "
                "        0xb      \n"},
        GreCase{"LowerBankFirstThenIndex",
                [](GreSwitch& s) {
                   s.tcam.grantIs(TcamDatabase::greTermination, 0x0005);
                   // Written in the reverse of the expected order. VRF id 6 has no name, and that
                   // blank marks the row of bank 2, which must come last.
                   s.greIs(2, 0, base3 + lif9, 6);
                   s.greIs(0, 1, base3 + lif9);
                   s.greIs(0, 0, base3 + lif9);
                   s.lif9Is();
                },
                lif9Row + lif9Row +
                    "10.0.0.1           10.0.0.2                            0xc00d    4660     red "
                    "           0xa      \n"},
        // Names longer than their columns are written whole, however long.
        GreCase{"LongNamesWhole",
                [](GreSwitch& s) {
                   // Reuses VRF id 5, and RIF 10 on the next line, so the long names appear in
                   // place of red. One blank still follows each name, and the later columns shift
                   // to the right.
                   s.routes->vrfStatusIs(std::string(200, 'u'), {5});
                   s.rifs->vrfToRifIndexMapIs(std::string(300, 'o'), 10);
                   s.greIs(0, 0, base3 + lif9);
                   s.lif9Is();
                },
                "10.0.0.1           10.0.0.2             " + std::string(200, 'u') +
                    " 0xc00d    4660     " + std::string(300, 'o') + " 0xa      \n"},
        GreCase{"InvalidEntriesAreSkipped",
                [](GreSwitch& s) {
                   // Nothing but the valid flag differs from an entry that would give a row.
                   auto e = greEntry(5);
                   e.valid = false;
                   s.tcam.termTcam.entryIs(0, 0, e);
                },
                ""},
        GreCase{"RevisionBaseZero",
                [](GreSwitch& s) {
                   // With a base of 0 the action is n itself: 0x1234 is 4660, and (2 x 4660 + 2) /
                   // 3 = 3107. That LIF was not written, so data and RIF read as 0.
                   s.properties.emplace(
                       std::map<Hardware::Velk::FapRevMajor, FapRevProperties::Gen3Properties>{
                           {3, {0}}});
                   s.greIs(0, 0, 0x1234);
                },
                "10.0.0.1           10.0.0.2             red            0x1234    0               "
                "        0x0      \n"},
        // Below three bases: the null LIF, nothing read, no overlay name.
        GreCase{"ActionBelowTheBases",
                [](GreSwitch& s) {
                   s.greIs(0, 0, lif9);
                   // LIF 9 is filled with data 7 and RIF 10 as a trap: had action 13 been resolved
                   // without the bases, the row would show 7 and red.
                   s.lifs.lifEntryIs(VelkLifIndex(0x9, 3), AradLifEntry(1, {0x50, 0, 7, 0, 0}));
                },
                "10.0.0.1           10.0.0.2             red            0xd       0               "
                "        0x0      \n"},
        GreCase{"RevisionWithoutProperties",
                [](GreSwitch& s) {
                   // Properties exist for revision 5 alone while the switch is revision 3, so
                   // there is no base to subtract. The row stays, but LIF 9 is not read even
                   // though it is filled.
                   s.properties.emplace(
                       std::map<Hardware::Velk::FapRevMajor, FapRevProperties::Gen3Properties>{
                           {5, {0}}});
                   s.greIs(0, 0, base3 + lif9);
                   s.lif9Is();
                },
                "10.0.0.1           10.0.0.2             red            0xc00d    0               "
                "        0x0      \n"},
        // Capability 5 takes revision 5's base (0x20), else revision 3's (0x10).
        GreCase{"Revision5",
                [](GreSwitch& s) {
                   s.properties.emplace(
                       std::map<Hardware::Velk::FapRevMajor, FapRevProperties::Gen3Properties>{
                           {3, {0x10}}, {5, {0x20}}});
                   // 3 x 0x20 + 13 = 109, printed as 0x6d. Subtracting revision 5's three bases,
                   // 96, leaves 13 and so LIF 9. The next case repeats the action without this
                   // capability and ends at another LIF.
                   s.tcam.sw.status->capabilityIs(5);
                   s.greIs(0, 0, 3 * 0x20 + lif9);
                   s.lif9Is();
                },
                "10.0.0.1           10.0.0.2             red            0x6d      4660     red "
                "           0xa      \n"},
        GreCase{"Revision3",
                [](GreSwitch& s) {
                   s.properties.emplace(
                       std::map<Hardware::Velk::FapRevMajor, FapRevProperties::Gen3Properties>{
                           {3, {0x10}}, {5, {0x20}}});
                   s.greIs(0, 0, 3 * 0x20 + lif9);  // LIF (2 x 61 + 2) / 3 = 41
                   s.lif9Is();
                },
                "10.0.0.1           10.0.0.2             red            0x6d      0               "
                "        0x0      \n"}),
    [](const testing::TestParamInfo<GreCase>& i) { return std::string(i.param.name); });

TEST(GreTunnelTcam, NoGrantLeavesTheMapsAlone) {
   GreSwitch s;
   // Takes back the grant made by the GreSwitch constructor. The entry below is valid, so the
   // empty text is due to the missing grant alone, and the maps stay empty although the VRF
   // objects exist.
   s.tcam.grants->grantDel({2046, TcamDatabase::greTermination});
   s.greIs(0, 0, base3 + lif9);
   auto run = s.run();
   EXPECT_EQ(run->call("greTunnelTcamEntries").text, "");
   EXPECT_TRUE(rifIndexToVrfMap.empty());
   EXPECT_TRUE(vrfIdToVrfNameMap.empty());
}

TEST(GreTunnelTcam, AGrantFillsBothMapsAndLookupsAddEmptyNames) {
   GreSwitch s;
   s.greIs(0, 0, lif9, 77);  // below the bases: no RIF looked up
   auto run = s.run();
   velktest::TraceCapture trace;
   // The underlay VRF column starts at 18 + 1 + 20 + 1 = 40 and is 14 wide plus a blank. VRF id 77
   // is unknown, so it holds spaces.
   EXPECT_EQ(run->call("greTunnelTcamEntries").text.substr(40, 15), std::string(15, ' '));
   EXPECT_TRUE(
       trace.has("0 greTunnelTcamEntries: action 13 below the LIF base 49152 of revision 3"))
       << testing::PrintToString(trace.lines());
   // No RIF lookup took place, so no empty name was added here. Looking up VRF id 77, by contrast,
   // leaves an empty entry in the map checked next. The copies into std::map give both sides of
   // the comparison one type.
   EXPECT_EQ(
       (std::map<std::uint32_t, std::string>(rifIndexToVrfMap.begin(), rifIndexToVrfMap.end())),
       (std::map<std::uint32_t, std::string>{{10, "red"}}));
   EXPECT_EQ(
       (std::map<std::uint32_t, std::string>(vrfIdToVrfNameMap.begin(), vrfIdToVrfNameMap.end())),
       (std::map<std::uint32_t, std::string>{{5, "red"}, {77, ""}}));
}

TEST(GreTunnelTcam, ALifIndexAboveTheNullIndexRaisesTheRangeException) {
   GreSwitch s;
   s.greIs(0, 0, base3 + 196608);  // (2n + 2) / 3 = 0x20000, the null index: a row
   s.greIs(0, 1, base3 + 196609);  // 0x20001
   auto run = s.run();
   // The exception ends the whole call, so the row of the first entry, which is still in range, is
   // not returned either.
   EXPECT_THROW(run->entity().greTunnelTcamEntries(), Pindle::RangeException);
}

TEST(GreTunnelTcam, NullHandles) {
   // Without the in-LIF shadow every LIF reads as the empty entry.
   GreSwitch s;
   s.greIs(0, 0, base3 + lif9);
   auto run = s.run();
   // Removed after doInit, so the TCAM and the VRF maps still work: the underlay name and the
   // action remain, while data, overlay name and RIF fall back to empty or 0.
   run->entity().lifShadowDel();
   EXPECT_EQ(run->entity().greTunnelTcamEntries(),
             "10.0.0.1           10.0.0.2             red            0xc00d    0        "
             "               0x0      \n");
   // Without a status nothing is initialised and no grant is read.
   velktest::ViewRun bare;
   EXPECT_EQ(bare.call("greTunnelTcamEntries").text, "");
}

}  // namespace
