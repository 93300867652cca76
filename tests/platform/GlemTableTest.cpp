/*
 * Checks the GLEM table from the bits of one slot up to its place in a registry. Entries are
 * encoded by the writer, laid out as table data, put in a memory chunk and bound to a table, which
 * then reads them back by slot index. Apart from the bound data, the table records key-to-index
 * and local-to-global out-LIF pairs that the tests set directly. The value types used as map keys
 * are checked for order, equality and hashing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/Velk/GlemTable.h"
#include "Hardware/Velk/GlemTableWriter.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/VelkTunnel/GlemTableFactory.h"
#include "TolmAccel/HwShadow.h"
#include "Vorn/HashMap2018.h"

namespace {

using namespace Hardware::Velk;

// The index counts as complete only after handleInitialized; without that call a read gives an
// empty entry even for a slot that exists.
EmIndex slot(std::uint32_t i) {
   EmIndex index(glemTableKind, 0, i);
   index.handleInitialized();
   return index;
}

// Binding takes both a chunk and the offset of the table in it, which is 0 because the data fill
// the chunk from its start. The status and properties may be null for reading slots.
GlemTable::Ptr boundGlem(std::vector<std::byte> data) {
   auto t = Hardware::VelkTunnel::createGlemTable(nullptr, nullptr);
   t->chunkIs(Pindle::make<Gantry::MemoryChunk>(std::move(data)));
   t->dataOffsetIs(0);
   return t;
}

TEST(GlemSlot, DecodesKeyAndPayloadFields) {
   // The FAP id is the low 7 bits and the global out-LIF starts at bit 7: 0x185 is 389 = 3 * 128 +
   // 5. In the payload the local out-LIF starts at bit 2: 0x2d is 45 = 11 * 4 + 1, where 1 is the
   // type.
   EXPECT_EQ(GlemKey::fapId(0x185), 5u);
   EXPECT_EQ(GlemKey::globalOutlif(0x185), 3u);
   EXPECT_EQ(GlemPayloadLif{0x2d}.payloadType(), 1u);
   EXPECT_EQ(GlemPayloadLif{0x2d}.localOutlif(), 11u);
   // Bits outside the fields are not taken.
   EXPECT_EQ(GlemKey::fapId(0xffffffff), 0x7fu);
   EXPECT_EQ(GlemKey::globalOutlif(0xffffffff), 0x3fffffu);
   EXPECT_EQ(GlemPayloadLif{0xffffffff}.localOutlif(), 0x7ffffu);
}

TEST(GlemSlot, WriterEncodesWhatTheReaderDecodes) {
   struct Case {
      FapId fap;
      // The third case has the largest value of each field: 7 bits of FAP id, 22 of global out-LIF
      // and 19 of local out-LIF.
      Outlif global, local;
   } cases[] = {{5, 3, 11}, {0, 0, 0}, {127, 0x3fffff, 0x7ffff}, {1, 0x12345, 0x54321}};
   for (const Case& c : cases) {
      EmEntry e = glemEntry(c.fap, c.global, c.local);
      EXPECT_EQ(GlemKey::fapId(e.key[0]), c.fap);
      EXPECT_EQ(GlemKey::globalOutlif(e.key[0]), c.global);
      EXPECT_EQ(GlemPayloadLif{e.payload[0]}.payloadType(), GlemPayloadLif::payloadTypeLif);
      EXPECT_EQ(GlemPayloadLif{e.payload[0]}.localOutlif(), c.local);
   }
   EXPECT_EQ(glemEntry(5, 3, 11).key[0], 0x185u);
   EXPECT_EQ(glemEntry(5, 3, 11).payload[0], 0x2du);
   // Each call is one past a field's maximum. Packed unchecked, FAP 128 would set bit 7, which
   // belongs to the global out-LIF.
   EXPECT_THROW(glemEntry(128, 0, 0), std::out_of_range);
   EXPECT_THROW(glemEntry(0, 0x400000, 0), std::out_of_range);
   EXPECT_THROW(glemEntry(0, 0, 0x80000), std::out_of_range);
}

TEST(GlemTable, ReadsSlotsOfTheBoundTable) {
   std::vector<EmEntry> slots = {glemEntry(5, 3, 11), glemEntry(1, 7, 9), {}};
   // Eight different words show that each key and payload word comes back in its own position.
   slots[2].key = {1, 2, 3, 4};
   slots[2].payload = {5, 6, 7, 8};
   auto t = boundGlem(emTableData(slots));
   ASSERT_EQ(t->maxEntries(), 3u);
   for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(t->shadowEntryRead(slot(i)), slots[i]);

   EXPECT_EQ(t->shadowEntryRead(slot(3)), EmEntry{});
   EXPECT_EQ(t->shadowEntryRead(EmIndex(glemTableKind, 0, 0)), EmEntry{})
       << "an index not completed reads nothing";
   auto unbound = Hardware::VelkTunnel::createGlemTable(nullptr, nullptr);
   EXPECT_EQ(unbound->maxEntries(), 0u);
   EXPECT_EQ(unbound->shadowEntryRead(slot(0)), EmEntry{});
}

TEST(GlemTable, ShortSlotsReadZeroPayloadAndPerFapArraysAreNotSlots) {
   // Slots of key words only.
   HwTableWriter keysOnly(16, 1);
   std::uint32_t key[4] = {0x185, 0, 0, 0};
   // 16 bytes hold just the four key words, and the array is stored under the system-wide FAP,
   // which is where slot reads look.
   keysOnly.entryIs(systemWideFap, 0, std::as_bytes(std::span(key)));
   auto t = boundGlem(keysOnly.data());
   EmEntry e = t->shadowEntryRead(slot(0));
   EXPECT_EQ(e.key[0], 0x185u);
   EXPECT_EQ(e.payload, (std::array<std::uint32_t, 4>{}));

   // A table with FAP arrays only has no system-wide slots to read.
   HwTableWriter perFap(emEntrySize, 1);
   // The entry itself is well formed, but it is stored under FAP 3, so a system-wide read finds no
   // array.
   perFap.entryIs(3, 0, emEntryBytes(glemEntry(5, 3, 11)));
   EXPECT_EQ(boundGlem(perFap.data())->shadowEntryRead(slot(0)), EmEntry{});
}

TEST(GlemTable, RecordsKeysAndGlobalOutlifs) {
   auto t = Hardware::VelkTunnel::createGlemTable(nullptr, nullptr);
   EmKey k{{0x185, 0, 0, 0}};
   EXPECT_FALSE(t->emIndex(k));
   t->emIndexIs(k, slot(4));
   // Recording a known key again replaces its index, so the count stays at 1.
   t->emIndexIs(k, slot(9));
   EXPECT_EQ(t->emIndex(k), slot(9));
   EXPECT_EQ(t->emIndexCount(), 1u);

   EmLocalOutlif local{5, 11};
   EXPECT_FALSE(t->globalOutlif(local));
   t->globalOutlifIs(local, 3);
   t->globalOutlifIs(local, 4);
   EXPECT_EQ(t->globalOutlif(local), 4u);
   EXPECT_FALSE(t->globalOutlif(EmLocalOutlif{6, 11}));
}

TEST(GlemValueTypes, DefaultsOrderAndHashKeys) {
   EmLocalOutlif none;
   // The default FAP id is the chip's null id and the default out-LIF is all ones, so a default
   // value is distinct from FAP 0 with out-LIF 0.
   EXPECT_EQ(none.fapId, 0x800);
   EXPECT_EQ(none.localOutlif, 0xffffffffu);
   EXPECT_EQ(FapGlobalOutlif{}, (FapGlobalOutlif{0, 0}));
   // Ordered by global out-LIF, then FAP.
   EXPECT_LT((FapGlobalOutlif{1, 9}), (FapGlobalOutlif{2, 0}));
   EXPECT_LT((FapGlobalOutlif{2, 0}), (FapGlobalOutlif{2, 1}));
   EXPECT_LT((EmLocalOutlif{1, 9}), (EmLocalOutlif{2, 0}));
   // Swapping the two fields must change the hash, which a plain sum or XOR of them would not do.
   EXPECT_NE((FapGlobalOutlif{1, 2}).hash(), (FapGlobalOutlif{2, 1}).hash());

   Vorn::HashMap2018<FapGlobalOutlif, EmLocalOutlif> m;
   m.insertOrAssign({7, 1}, {1, 70});
   m.insertOrAssign({3, 2}, {2, 30});
   m.insertOrAssign({7, 1}, {1, 71});
   ASSERT_EQ(m.size(), 2u);
   // The first key inserted stays first: {3, 2} sorts lower, and assigning {7, 1} again does not
   // move it.
   EXPECT_EQ(m.begin()->first, (FapGlobalOutlif{7, 1}));
   EXPECT_EQ(*m.get({7, 1}), (EmLocalOutlif{1, 71}));
   EXPECT_EQ(m.get({7, 2}), nullptr);
}

TEST(GlemTableFactory, MakesNewRegistrableTables) {
   auto status = Pindle::make<Status>();
   auto props = Pindle::make<Hardware::VelkTunnel::FapRevProperties>();
   auto glem = Hardware::VelkTunnel::createGlemTable(status, props);
   auto ppmc = Hardware::VelkTunnel::createPpmcTable(status, props);
   // Tables are not shared: the same arguments give a new table on each call.
   EXPECT_NE(glem, Hardware::VelkTunnel::createGlemTable(status, props));
   EXPECT_TRUE(glem->velkStatus() == status);
   EXPECT_TRUE(ppmc->fapRevProperties() == props);
   EXPECT_FALSE(glem->bound());
   EXPECT_EQ(ppmc->maxEntries(), 0u);

   auto registry = Pindle::make<TolmAccel::HwShadow>("VelkTunnelShadow");
   registry->tableIs(glem);
   registry->tableIs(ppmc);
   // The registry returns a more general type, so the caller casts back to reach the table's own
   // interface.
   auto found = Pindle::dynamicCast<HwTableBase>(registry->table(glem->name()));
   EXPECT_TRUE(found == glem);
   EXPECT_TRUE(Pindle::dynamicCast<HwTableBase>(registry->table(ppmc->name())) == ppmc);
   // The registry finds tables by name, so two tables in one registry need different names.
   EXPECT_NE(glem->name(), ppmc->name());
}

}  // namespace
