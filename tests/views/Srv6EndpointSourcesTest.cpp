// The three sources of the SRv6 endpoint views over a laid-out chunk: which
// records each keeps, with singleSid and without, and how an inconsistent
// SID table is read.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/tunnel_views/Srv6EndpointSources.h"
#include "support/Srv6Lab.h"

namespace {

using namespace Hardware::VelkTunnel;
using velktest::sidOf;
using velktest::srv6ActionOf;
using velktest::Srv6Lab;

// The records of the three sources as flat text, in map order, so that one string comparison
// covers content, order and number of records.
struct Found {
   std::string endpoints, tcam, isem;
};

// Runs the three finders one after another over the same entity. They do not depend on each other
// here; each fills its own map, which is then written out as text.
Found find(Srv6Lab& lab, const char* sid, bool single) {
   // Has to stay alive to the end of the function, because c and the tables taken from it belong
   // to this run.
   auto run = lab.run();
   const CliHelper& c = run->entity();
   Srv6EndpointMap endpoints;
   Srv6EndpointTcamMap tcam;
   Srv6EndpointIsemMap isem;
   findSrv6EndpointInfo(sidOf(sid), single, c.srv6EndpointConfig().get(), endpoints);
   findSrv6EndpointTcamInfo(sidOf(sid), single, tcam, c.tcamGrantStatus().get(),
                            c.tunnelTerminationTcamShadow().get(),
                            c.tunnelTerminationTcamActionShadow().get(), c.lifShadow().get(),
                            Hardware::Velk::fapTypeJericho2, c.fapRevProperties());
   findSrv6EndpointIsemInfo(sidOf(sid), single, isem,
                            semTable(c.semShadow(), semKeyType::isemUsidEm16), c.lifShadow().get());
   Found f;
   std::ostringstream e, t, i;
   // The conversion to unsigned makes flavors and profiles print as numbers; a byte-wide value put
   // into a stream directly would come out as a character.
   for (const auto& [k, v] : endpoints)
      e << k << " " << unsigned{v.flavors.value()} << " " << v.behavior << " " << v.additionalInfo
        << ";";
   for (const auto& [k, v] : tcam)
      t << k << " " << v.bank << "/" << v.index << " lif " << v.lifIndex << " dip "
        << v.dipIndexType << " profile " << unsigned{v.inlifProfile} << ";";
   for (const auto& [k, v] : isem)
      i << k << " lif " << v.lifIndex << " fec " << v.fecIndex << " profile "
        << unsigned{v.inlifProfile} << ";";
   return {e.str(), t.str(), i.str()};
}

struct SourceCase {
   const char* name;
   std::function<void(Srv6Lab&)> setUp;
   const char* sid;
   bool single;
   Found want;
};

class Srv6EndpointSources : public testing::TestWithParam<SourceCase> {};

// The three sources are checked separately, so a case that sets up one of them also proves that
// the other two stay empty.
TEST_P(Srv6EndpointSources, KeepTheRecordsTheViewsLookUp) {
   const SourceCase& c = GetParam();
   Srv6Lab lab;
   c.setUp(lab);
   const Found got = find(lab, c.sid, c.single);
   EXPECT_EQ(got.endpoints, c.want.endpoints);
   EXPECT_EQ(got.tcam, c.want.tcam);
   EXPECT_EQ(got.isem, c.want.isem);
}

// Given out of address order, while the expected text is sorted: the order of the result must not
// come from the order of configuration.
void threeSids(Srv6Lab& lab) {
   // 4294967296 is 2^32, one more than 32 bits can hold; a FEC cut to 32 bits would print as FEC0.
   // The flavors 0x12 print as 18.
   lab.sidIs("fc00:0:2::/48", 2, 0x12, 4294967296);
   // Carries both a FEC (77) and a VRF (5), yet behaviour 1 uses neither and must read "END N/A".
   lab.sidIs("fc00:0:1::/48", 1, 0x01, 77, 5);
   lab.sidIs("fc01:0:1::/48", 5, 0, 0, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Srv6EndpointSources,
    testing::Values(
        SourceCase{"BehaviourTextsInSidOrder",
                   threeSids,
                   "::/0",
                   false,
                   {"fc00:0:1::/48 1 END N/A;fc00:0:2::/48 18 END.X FEC4294967296;"
                    "fc01:0:1::/48 0 END.DT4 VRF12;",
                    "", ""}},
        SourceCase{"UnknownBehaviours",
                   [](Srv6Lab& l) {
                      // Behaviour 7 has no text, so its FEC and VRF numbers are ignored and the
                      // record reads "Unknown N/A", just like behaviour 0 below.
                      l.sidIs("fc00:0:7::/48", 7, 0, 9, 9);
                      l.sidIs("fc00:0:8::/48", 0);
                      // The largest 32-bit VRF; treated as signed it would print as VRF-1.
                      l.sidIs("fc00:0:6::/48", 6, 0, 0, 4294967295);
                      l.sidIs("fc00:0:4::/48", 4, 0, 1);
                   },
                   "::/0",
                   false,
                   {"fc00:0:4::/48 0 END.DX6 FEC1;fc00:0:6::/48 0 END.DT6 VRF4294967295;"
                    "fc00:0:7::/48 0 Unknown N/A;fc00:0:8::/48 0 Unknown N/A;",
                    "", ""}},
        SourceCase{"SingleSidUnconfigured", threeSids, "fc00:0:3::/48", true, {"", "", ""}},
        SourceCase{"SingleSidLengthCounts", threeSids, "fc00:0:1::/64", true, {"", "", ""}},
        SourceCase{"SingleSidKeepsOnlyItsRecords",
                   [](Srv6Lab& l) {
                      // For fc00:0:2::/48 the block fc00::/32 picks the TCAM record and the third
                      // address group, 2, picks the exact-match record. The entry of block
                      // fc01::/32 and the one of node 1 must be left out.
                      threeSids(l);
                      l.tcamIs(1, 0, "fc00::/32", srv6ActionOf(10));
                      l.tcamIs(1, 1, "fc01::/32", srv6ActionOf(11));
                      l.isemIs(1, 20);
                      l.isemIs(2, 21);
                   },
                   "fc00:0:2::/48",
                   true,
                   {"fc00:0:2::/48 18 END.X FEC4294967296;",
                    "fc00::/32 1/0 lif 10 dip 0 profile 0;", "2 lif 21 fec 0 profile 0;"}},
        SourceCase{"TcamLaterEntryWinsOthersSkipped",
                   [](Srv6Lab& l) {
                      l.tcamIs(1, 2, "fc00::/32", srv6ActionOf(10), 2, 1);
                      // Same prefix as the entry in bank 1. The record is replaced as a whole:
                      // bank, index, LIF and DIP index type all come from this entry.
                      l.tcamIs(3, 0, "fc00::/32", srv6ActionOf(12), 2, 4);
                      // 0x9c is the 156 expected below; it is set on LIF 12, so it shows that the
                      // profile is looked up for the winning entry.
                      l.profileIs(12, 0x9c);
                      l.tcamIs(1, 3, "fc01::/32", srv6ActionOf(13), 1);               // kind 1
                      l.tcamIs(1, 4, "fc02::/32", srv6ActionOf(14), 2, 0, 7);         // label 7
                      l.tcamIs(1, 5, "fc03::/32", srv6ActionOf(15), 2, 0, 0, false);  // invalid
                      l.tcamIs(2, 0, "fc04::/32", srv6ActionOf(16));  // bank 2 not granted
                   },
                   "::/0",
                   false,
                   {"", "fc00::/32 3/0 lif 12 dip 4 profile 156;", ""}},
        SourceCase{
            "TcamActionBelowTheOffsetKeepsTheInvalidLif",
            [](Srv6Lab& l) {
               // LIF 0 gets a profile to tell two outcomes apart. Action 100 lies below the
               // offset, keeps LIF 131072 and shows profile 0; the action for LIF 0 itself shows
               // profile 3. Were action 100 read as LIF 0, it would show 3 as well.
               l.profileIs(0, 3);
               l.tcamIs(1, 0, "fc00::/32", 100);
               l.tcamIs(1, 1, "fc01::/32", srv6ActionOf(0));
            },
            "::/0",
            false,
            {"", "fc00::/32 1/0 lif 131072 dip 0 profile 0;fc01::/32 1/1 lif 0 dip 0 profile 3;",
             ""}},
        SourceCase{"IsemFirstFapPayloadAndProfile",
                   [](Srv6Lab& l) {
                      // Node 7 exists on FAP 1 alone, so its payload has to be read from the first
                      // FAP of its mask and not from FAP 0. LIF 0x40 is 64 in the expected text.
                      l.isemIs(7, TolmAccel::FapId(1), 0x40);
                      l.profileIs(0x40, 2);
                      // Absent on its mask's first FAP: not recorded.
                      l.region.entryIs(semKeyType::isemUsidEm16, Srv6Lab::keyOf(8),
                                       TolmAccel::FapId(0), SemPayload{});
                      // A good payload on FAP 1 does not rescue node 8, whose mask starts with the
                      // default payload on FAP 0.
                      l.isemIs(8, TolmAccel::FapId(1), 0x41);
                      // The highest node id with LIF 0: a zero LIF is a value like others and does
                      // not mean that the entry is absent.
                      l.isemIs(0xffff, 0);
                   },
                   "::/0",
                   false,
                   {"", "", "7 lif 64 fec 0 profile 2;65535 lif 0 fec 0 profile 0;"}}),
    [](const testing::TestParamInfo<SourceCase>& i) { return std::string(i.param.name); });

struct CorruptCase {
   const char* name;
   int corruptAt;  // the entry marked, in walk order
   Krell::Corruption corruption;
   const char* want;
};

// A link corruption breaks the walk from entry to entry, while a value corruption spoils one read
// and lets the walk go on.
class Srv6SidTableCorruption : public testing::TestWithParam<CorruptCase> {};

TEST_P(Srv6SidTableCorruption, IsReportedOnceAndReadAsTheRulesSay) {
   const CorruptCase& c = GetParam();
   Srv6Lab lab;
   // The walk follows this order, while the output is sorted. With the third entry unreachable,
   // fc00:0:3 and fc00:0:1 are already collected and fc00:0:2 is the one lost.
   const char* sids[] = {"fc00:0:3::/48", "fc00:0:1::/48", "fc00:0:2::/48"};
   for (int i = 0; i < 3; ++i) {
      // The loop index is compared with corruptAt, so exactly one of the three entries is marked
      // in each case.
      lab.sidIs(sids[i], 1, 0x01, 0, 0, i == c.corruptAt ? c.corruption : Krell::Corruption::none);
   }
   EXPECT_EQ(find(lab, "::/0", false).endpoints, c.want);
   // The count is on the table the lab configured, and 1 means that the finder does not come back
   // to the marked entry and report it again.
   EXPECT_EQ(lab.config->sidTable().corruptionCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Srv6SidTableCorruption,
    testing::Values(CorruptCase{"AtTheStartTheTableIsEmpty", 0, Krell::Corruption::link, ""},
                    CorruptCase{"AtAStepTheWalkEnds", 2, Krell::Corruption::link,
                                "fc00:0:1::/48 1 END N/A;fc00:0:3::/48 1 END N/A;"},
                    CorruptCase{"OnAReadTheDefaultConfiguration", 1, Krell::Corruption::value,
                                "fc00:0:1::/48 0 Unknown N/A;fc00:0:2::/48 1 END N/A;"
                                "fc00:0:3::/48 1 END N/A;"}),
    [](const testing::TestParamInfo<CorruptCase>& i) { return std::string(i.param.name); });

TEST(Srv6EndpointSources, BlockRecordsAreFoundInAnyOrder) {
   Srv6EndpointTcamMap tcam;
   // fc02:: is added with two lengths, so a lookup that compared addresses alone could return the
   // /48 record for fc02::/32.
   for (const char* p : {"fc00::/32", "fc02::/32", "fc02::/48"})
      tcam.add(sidOf(p), Srv6EndpointUsidTcamEntry(sidOf(p)));
   // Records are added first and finish() comes before the lookup object is built; the lookups
   // rely on the order it leaves.
   tcam.finish();
   Srv6BlockRecords blocks(tcam);
   // Ascending with a shared block, then a step back.
   const char* asked[] = {"fc00::/32", "fc00::/32", "fc01::/32", "fc02::/32",
                          "fc03::/32", "fc00::/32", "fc01::/32"};
   // A miss must not lose the place: fc01 is absent, yet fc02 is found right after it. fc03 lies
   // past the last record, and the next question goes back to fc00, which must be found again.
   const bool want[] = {true, true, false, true, false, true, false};
   for (std::size_t i = 0; i < std::size(asked); ++i) {
      const Srv6EndpointUsidTcamEntry* r = blocks.find(sidOf(asked[i]));
      EXPECT_EQ(r != nullptr, want[i]) << asked[i];
      if (r) {
         // Being found is not enough; the prefix has to match in length too.
         EXPECT_EQ(r->prefix, sidOf(asked[i]));
      }
   }
}

// Node ids are put in order by their bytes, low then high: both must count,
// and of one node's records the last added stays.
TEST(Srv6EndpointSources, NodeRecordsSortedLastAddedStays) {
   Srv6EndpointIsemMap isem;
   // Pairs with swapped bytes expose a sort on one byte. By the low byte alone ff00 would come
   // before 201; by the high byte alone ff and 0 would tie and keep the order they were added in.
   // Nodes 0x0102 and 0x0201 are added twice and must keep LIFs 5 and 7.
   const std::pair<std::uint16_t, std::uint32_t> added[] = {
       {0x0201, 1}, {0x0102, 2}, {0xff00, 3}, {0x00ff, 4}, {0x0102, 5}, {0x0000, 6}, {0x0201, 7}};
   for (const auto& [node, lif] : added) {
      Srv6EndpointUsidIsemEntry e(node);
      e.lifIndex = lif;
      isem.add(node, e);
   }
   isem.finish();
   std::ostringstream got;
   // The hex setting holds for the LIF too, which makes no difference as the LIFs here stay below
   // 10. Node ids print without leading zeros, so 0x0102 reads 102.
   for (const auto& [node, e] : isem) got << std::hex << node << ":" << e.lifIndex << ";";
   EXPECT_EQ(got.str(), "0:6;ff:4;102:5;201:7;ff00:3;");
   Srv6NodeRecords nodes(isem);
   // Covers a repeated question, a gap (0x0103), a step back from the highest node to 0x0000 and
   // an id above the last record.
   const std::uint16_t asked[] = {0x00ff, 0x00ff, 0x0102, 0x0103, 0xff00, 0x0000, 0x0201, 0xffff};
   const std::uint32_t want[] = {4, 4, 5, 0, 3, 6, 7, 0};
   for (std::size_t i = 0; i < std::size(asked); ++i) {
      const Srv6EndpointUsidIsemEntry* r = nodes.find(asked[i]);
      // Zero can stand for "not found", since none of the added records has LIF 0.
      EXPECT_EQ(r ? r->lifIndex : 0u, want[i]) << asked[i];
   }
}

TEST(Srv6EndpointSources, MissingTablesGiveNoRecords) {
   Srv6EndpointMap endpoints;
   Srv6EndpointTcamMap tcam;
   Srv6EndpointIsemMap isem;
   // A null table is taken as a table without records, and the maps stay empty.
   findSrv6EndpointInfo(sidOf("::/0"), false, nullptr, endpoints);
   findSrv6EndpointTcamInfo(sidOf("::/0"), false, tcam, nullptr, nullptr, nullptr, nullptr,
                            Hardware::Velk::fapTypeJericho2, nullptr);
   findSrv6EndpointIsemInfo(sidOf("::/0"), false, isem, nullptr, nullptr);
   EXPECT_TRUE(endpoints.empty() && tcam.empty() && isem.empty());
}

TEST(Srv6EndpointSources, AnActionPastTheLastLifRaises) {
   Srv6Lab lab;
   // 0x20000 is 131072, the number that an action below the offset keeps as its invalid LIF.
   // Reached through an action above the offset it must raise, not pass quietly for that invalid
   // LIF.
   lab.tcamIs(1, 0, "fc00::/32", srv6ActionOf(0x20000) + 3);
   auto run = lab.run();
   const CliHelper& c = run->entity();
   Srv6EndpointTcamMap tcam;
   EXPECT_THROW(
       findSrv6EndpointTcamInfo(sidOf("::/0"), false, tcam, c.tcamGrantStatus().get(),
                                c.tunnelTerminationTcamShadow().get(),
                                c.tunnelTerminationTcamActionShadow().get(), c.lifShadow().get(),
                                Hardware::Velk::fapTypeJericho2, c.fapRevProperties()),
       Pindle::RangeException);
}

}  // namespace
