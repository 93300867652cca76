// The exact-match trace dump: one level-7 line per entry of the six dumped
// tables, through the trace capture sink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "support/ShadowFixture.h"
#include "support/TraceCapture.h"
#include "support/ViewRun.h"

namespace {

using namespace Hardware::VelkTunnel;
using TolmAccel::FapId;

// Expected keys are formatted by SemKey itself, so the list in the first test checks which entries
// are dumped and in what order, not how a key is spelled.
std::string keyText(SemKeyType type, std::uint32_t w0, std::uint32_t w1 = 0) {
   return SemKey(w0, w1, 0, 0, type).stringValue();
}

struct SemDump : testing::Test {
   velktest::Switch sw;
   CliHelper::Ptr entity;

   void SetUp() override {
      SemRegionWriter r;
      // Given out of key-type order; no table of key type 7.
      r.entryIs(semKeyType::esemGlobInLifVd, {0x23, 0, 0, 0}, FapId(0), {0x231, 0, 0});
      // The same key on FAPs 5 and 3 gives one expected line, "f: 3" with the payload of FAP 3;
      // the payload of FAP 5 appears nowhere. The all-FAP entry for 0x41 is expected as "f: 127".
      r.entryIs(semKeyType::isemInAc, {0x40, 0, 0, 0}, FapId(5), {0x51, 0, 5});
      r.entryIs(semKeyType::isemInAc, {0x40, 0, 0, 0}, FapId(3), {0x31, 0, 3});
      r.allFapsEntryIs(semKeyType::isemInAc, {0x41, 0x1, 0, 0}, {0x71, 1, 2});
      r.entryIs(semKeyType::isemMplsDecap, {0x60, 0, 0, 0}, FapId(2), {0x61, 0, 0});
      r.entryIs(semKeyType::esemVdVsi, {0x21, 0, 0, 0}, FapId(1), {0x211, 0, 0});
      // Held with the default payload: dumped all the same.
      r.entryIs(semKeyType::esemCvidVdFodo, {0x22, 0, 0, 0}, FapId(1), {0, 0, 0});
      // Not a dumped key type.
      r.entryIs(semKeyType::isemVxlanVni, {0x13, 0, 0, 0}, FapId(0), {0x131, 0, 0});
      ShadowChunkWriter w;
      // The region follows the last table.
      w.tableIs("tpid", std::vector<std::byte>(16));
      w.tableManagerRegionIs(r.bytes());
      sw.chunkIs(w);
      entity = sw.create();
      // A fatal failure here keeps the test body from running on an entity that did not
      // initialise.
      ASSERT_TRUE(entity->doInit());
   }
};

TEST_F(SemDump, OneLinePerEntryByKeyTypeInOrder) {
   // Level 8 carries the function's own name line and level 7 the entries, so the range has to
   // cover both.
   velktest::TraceCapture trace("VelkTunnelCli/7-8");
   const auto f = velktest::ViewRun::field("debugPrintSemTables");
   ASSERT_TRUE(f);
   EXPECT_EQ(Pindle::Inspect::inspectOperation(nullptr, entity.ptr(), *f, Pindle::Op::call, nullptr,
                                               nullptr),
             Pindle::Res::done);
   const std::vector<std::string> expected = {
       "8 debugPrintSemTables",
       "7 k: " + keyText(4, 0x40) + ", f: 3, p: " + SemPayload{0x31, 0, 3}.stringValue(),
       "7 k: " + keyText(4, 0x41, 1) + ", f: 127, p: " + SemPayload{0x71, 1, 2}.stringValue(),
       "7 k: " + keyText(6, 0x60) + ", f: 2, p: " + SemPayload{0x61, 0, 0}.stringValue(),
       "7 k: " + keyText(21, 0x21) + ", f: 1, p: " + SemPayload{0x211, 0, 0}.stringValue(),
       "7 k: " + keyText(22, 0x22) + ", f: 1, p: " + SemPayload{}.stringValue(),
       "7 k: " + keyText(23, 0x23) + ", f: 0, p: " + SemPayload{0x231, 0, 0}.stringValue(),
   };
   // Comparing the whole vector also proves what must be missing: there is no line for the
   // isemVxlanVni entry and no second line for key 0x40.
   EXPECT_EQ(trace.lines(), expected);
   // Spelled out by hand, because a change in stringValue() would alter both sides of the
   // comparison above alike.
   EXPECT_EQ(expected[1],
             "7 k: SemKey(type=4, w0=0x00000040, w1=0x00000000, w2=0x00000000, w3=0x00000000), "
             "f: 3, p: SemPayload(p0=0x00000031, p1=0x00000000, p2=0x00000003)");
}

TEST_F(SemDump, WithoutLevel7EveryTableIsStillWalked) {
   struct Case {
      const char* config;
      std::vector<std::string> lines;
   };
   // The trace levels decide what is written, not what is walked: level 8 alone leaves the name
   // line, 0-6 leaves nothing, and the returned count is the same for both.
   const Case cases[] = {
       {"VelkTunnelCli/8", {"8 debugPrintSemTables"}},
       {"VelkTunnelCli/0-6", {}},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.config);
      velktest::TraceCapture trace(c.config);
      // Counted by key: 0x40, 0x41, 0x60, 0x21, 0x22 and 0x23 make six, with the two FAPs of 0x40
      // counted once.
      EXPECT_EQ(semTablesTraceDump(*entity), 6u) << "every entry of the five tables there are";
      EXPECT_EQ(trace.lines(), c.lines);
   }
}

TEST(SemDumpWithoutShadow, WritesOnlyItsOwnLine) {
   velktest::ViewRun run;
   // Levels 0 to 15 are on, so the lack of entry lines comes from the lack of a shadow and not
   // from the filter.
   velktest::TraceCapture trace("VelkTunnelCli/0-15");
   EXPECT_EQ(semTablesTraceDump(run.entity()), 0u);
   EXPECT_EQ(trace.lines(), std::vector<std::string>{"8 debugPrintSemTables"});
}

}  // namespace
