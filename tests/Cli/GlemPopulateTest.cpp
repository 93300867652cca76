// populateGlemTables through the dispatcher (field 175) and the filled
// collection read through field 263.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/Velk/GlemTableWriter.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/VelkTunnel/GlemTableFactory.h"
#include "VelkTunnel/Cli/CliModule.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "support/CliHelperFixture.h"
#include "support/ShadowFixture.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::Velk;
using Hardware::VelkTunnel::CliHelper;

constexpr std::uint16_t populateField = 175;
constexpr std::uint16_t glemField = 263;

GlemTable::Ptr glemShadowOf(const std::vector<EmEntry>& slots) {
   auto t = Hardware::VelkTunnel::createGlemTable(nullptr, nullptr);
   t->chunkIs(Pindle::make<Gantry::MemoryChunk>(emTableData(slots)));
   t->dataOffsetIs(0);
   return t;
}

struct GlemPopulate : ::testing::Test {
   CliHelper::Ptr e = velktest::Params().create();

   std::uint8_t populate() { return e->inspectField(nullptr, populateField, 10, nullptr, nullptr); }
   std::uint32_t count() {
      std::uint32_t n = 0xffff;
      EXPECT_EQ(e->inspectField(&n, glemField, 3, nullptr, nullptr), 0);
      return n;
   }
   // The value of a key through an optional read: nothing when absent.
   std::optional<EmLocalOutlif> get(FapGlobalOutlif key) {
      EmLocalOutlif out{1, 1};
      const std::uint8_t code = e->inspectField(&out, glemField, 28, &key, nullptr);
      if (code == 4) return std::nullopt;
      EXPECT_EQ(code, 0);
      return out;
   }
   EmLocalOutlif read(FapGlobalOutlif key) {
      EmLocalOutlif out{1, 1};
      EXPECT_EQ(e->inspectField(&out, glemField, 0, &key, nullptr), 0);
      return out;
   }
};

TEST_F(GlemPopulate, DecodesEverySlot) {
   std::vector<EmEntry> slots(4);
   slots[0].key[0] = 0x185;     // FAP 5, global out-LIF 3
   slots[0].payload[0] = 0x2d;  // local out-LIF 11
   slots[1] = glemEntry(2, 0x12345, 0x54321);
   slots[2].key[0] = 0xffffffff;  // bits outside the fields are not taken
   slots[2].payload[0] = 0xffffffff;
   // slots[3] holds nothing and is recorded all the same, as FAP 0, out-LIF 0.
   e->glemShadowIs(glemShadowOf(slots));
   EXPECT_EQ(populate(), 0);
   EXPECT_EQ(count(), 4u);
   EXPECT_EQ(get({3, 5}), (EmLocalOutlif{5, 11}));
   EXPECT_EQ(get({0x12345, 2}), (EmLocalOutlif{2, 0x54321}));
   EXPECT_EQ(get({0x3fffff, 0x7f}), (EmLocalOutlif{0x7f, 0x7ffff}));
   EXPECT_EQ(get({0, 0}), (EmLocalOutlif{0, 0}));
   // Absent keys: the default value, or no value.
   EXPECT_EQ(get({3, 6}), std::nullopt);
   EXPECT_EQ(read({3, 6}), (EmLocalOutlif{0x800, 0xffffffff}));
   // In slot order.
   std::vector<FapGlobalOutlif> keys;
   for (const auto& [k, v] : e->glemTable()) keys.push_back(k);
   EXPECT_EQ(keys, (std::vector<FapGlobalOutlif>{{3, 5}, {0x12345, 2}, {0x3fffff, 0x7f}, {0, 0}}));
   // The shadow object records where each key sits and each local out-LIF's global one.
   const auto shadow = e->glemShadow();
   EmIndex at1(glemTableKind, 0, 1);
   at1.handleInitialized();
   EXPECT_EQ(shadow->emIndex(EmKey{slots[1].key}), at1);
   EXPECT_EQ(shadow->globalOutlif(EmLocalOutlif{5, 11}), 3u);
   EXPECT_EQ(shadow->emIndexCount(), 4u);
}

TEST_F(GlemPopulate, HigherSlotWinsAndEachRunStartsEmpty) {
   e->glemShadowIs(glemShadowOf({glemEntry(5, 3, 11), glemEntry(1, 1, 1), glemEntry(5, 3, 12)}));
   EXPECT_EQ(populate(), 0);
   EXPECT_EQ(count(), 2u);
   EXPECT_EQ(get({3, 5}), (EmLocalOutlif{5, 12}));

   // Pairs added by hand are gone after the next run.
   FapGlobalOutlif byHand{77, 7};
   EmLocalOutlif value{7, 70};
   EXPECT_EQ(e->inspectField(nullptr, glemField, 1, &byHand, &value), 0);
   EXPECT_EQ(count(), 3u);
   EXPECT_EQ(populate(), 0);
   EXPECT_EQ(count(), 2u);
   EXPECT_EQ(get(byHand), std::nullopt);

   // A shadow without slots, or none at all, leaves the collection empty.
   e->glemShadowIs(glemShadowOf({}));
   EXPECT_EQ(populate(), 0);
   EXPECT_EQ(count(), 0u);
   e->glemTableIs(byHand, value);
   e->glemShadowIs(nullptr);
   EXPECT_EQ(populate(), 0);
   EXPECT_EQ(count(), 0u);
}

// A run after a run finds the collection as the slots give it, whatever
// changed in between: the slots under the same shadow, or the collection by
// hand. The shadow object's records follow the slots too.
TEST(GlemPopulateAgain, FollowsEveryChangeSinceTheLastRun) {
   using Pairs = std::vector<std::pair<FapGlobalOutlif, EmLocalOutlif>>;
   const std::vector<EmEntry> first = {glemEntry(5, 3, 11), glemEntry(1, 1, 1)};
   const Pairs asFirst = {{{3, 5}, {5, 11}}, {{1, 1}, {1, 1}}};
   auto rebind = [](const std::vector<EmEntry>& slots) {
      return [slots](CliHelper&, GlemTable& shadow) {
         shadow.chunkIs(Pindle::make<Gantry::MemoryChunk>(emTableData(slots)));
      };
   };
   const struct {
      const char* what;
      std::function<void(CliHelper&, GlemTable&)> change;
      Pairs expected;
   } cases[] = {
       {"nothing", [](CliHelper&, GlemTable&) {}, asFirst},
       {"a slot rewritten",
        rebind({glemEntry(5, 3, 12), glemEntry(1, 1, 1)}),
        {{{3, 5}, {5, 12}}, {{1, 1}, {1, 1}}}},
       {"a slot fewer", rebind({glemEntry(5, 3, 11)}), {{{3, 5}, {5, 11}}}},
       {"the same slots in another order",
        rebind({glemEntry(1, 1, 1), glemEntry(5, 3, 11)}),
        {{{1, 1}, {1, 1}}, {{3, 5}, {5, 11}}}},
       {"a pair deleted by hand",
        [](CliHelper& e, GlemTable&) {
           e.glemTableDel({3, 5});
        },
        asFirst},
       {"a pair changed by hand",
        [](CliHelper& e, GlemTable&) {
           e.glemTableIs({3, 5}, {5, 99});
        },
        asFirst},
       {"a pair added by hand",
        [](CliHelper& e, GlemTable&) {
           e.glemTableIs({77, 7}, {7, 70});
        },
        asFirst},
       {"every pair deleted", [](CliHelper& e, GlemTable&) { e.glemTableDelAll(); }, asFirst},
   };
   for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      CliHelper::Ptr e = velktest::Params().create();
      const GlemTable::Ptr shadow = glemShadowOf(first);
      e->glemShadowIs(shadow);
      EXPECT_EQ(e->inspectField(nullptr, populateField, 10, nullptr, nullptr), 0);
      c.change(*e, *shadow);
      EXPECT_EQ(e->inspectField(nullptr, populateField, 10, nullptr, nullptr), 0);
      Pairs pairs;
      for (const auto& [k, v] : e->glemTable()) pairs.emplace_back(k, v);
      EXPECT_EQ(pairs, c.expected);
      for (const auto& [k, v] : c.expected) EXPECT_EQ(shadow->globalOutlif(v), k.globalOutlif);
   }
}

// A GLEM shadow read from the chunk visits only the slots the chunk holds: a
// header claiming 2^32 - 1 slots with no array behind them (a 264-byte chunk)
// gives none, at once, instead of billions of empty slots.
TEST(GlemPopulateFromChunk, SlotsAreWhatTheChunkHolds) {
   auto claiming = [](std::uint32_t claimed, bool withArray) {
      HwTableWriter w(emEntrySize, 1);
      if (withArray) w.fapIs(systemWideFap);
      HwTableHeader h = w.header();
      h.entriesPerFap = claimed;
      return w.data(h);
   };
   const EmEntry slots[] = {glemEntry(5, 3, 11), glemEntry(1, 2, 7)};
   const struct {
      const char* what;
      std::vector<std::byte> data;
      std::size_t chunkSize;  // 0: not checked
      std::uint32_t entries;
   } cases[] = {
       {"2^32 - 1 slots claimed, no array", claiming(0xffffffff, false), 264, 0},
       {"2^32 - 1 slots claimed, one present", claiming(0xffffffff, true), 0, 0},
       {"two slots", emTableData(slots), 0, 2},
   };
   for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      velktest::Switch sw;
      Hardware::VelkTunnel::ShadowChunkWriter w;
      w.tableIs(Hardware::VelkTunnel::glemTableName, c.data);
      const auto chunk = w.chunk();
      if (c.chunkSize) {
         EXPECT_EQ(chunk.size(), c.chunkSize);
      }
      sw.chunkIs(chunk);
      auto e = sw.create();
      ASSERT_TRUE(e->doInit());
      ASSERT_TRUE(e->glemShadow()->bound());
      EXPECT_EQ(e->glemShadow()->maxEntries(), c.entries);
      e->glemTableIs({77, 7}, {7, 70});
      EXPECT_EQ(e->inspectField(nullptr, populateField, 10, nullptr, nullptr), 0);
      EXPECT_EQ(e->glemTable().size(), c.entries);
   }
}

TEST_F(GlemPopulate, OnlyACallAndTracedAtLevel8) {
   {
      velktest::TraceCapture trace("VelkTunnelCli/8");
      EXPECT_EQ(populate(), 0);
      EXPECT_EQ(trace.lines(), (std::vector<std::string>{"8 populateGlemTables"}));
   }
   std::uint8_t slot[16] = {};
   EXPECT_EQ(e->inspectField(slot, populateField, 0, nullptr, nullptr), 1);
}

}  // namespace
