/*
 * Checks that in-LIF entries written by AradIhpLifTableWriter read back through AradIhpLifTable,
 * and that absent or damaged data reads as the empty entry. The writer's bytes go into a chunk
 * behind a filler table, and the reader is bound at the offset where its own data begin. The tests
 * then look entries up one at a time or through a bank reader, which must agree. Cut chunks, an
 * oversized header count and short entries cover the limits of what the reader accepts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/VelkTunnel/AradIhpLifTable.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"

namespace {

using namespace Hardware::VelkTunnel;

AradIhpLifTable::Ptr unboundLifTable() {
   return Pindle::make<AradIhpLifTable>("arad-lif", nullptr, nullptr, nullptr);
}

// The table laid out in a chunk after another table, as the agent publishes it,
// and bound where its data begin. The chunk holds exactly the laid-out bytes, so
// a read past them is caught by the address sanitizer.
AradIhpLifTable::Ptr boundLifTable(std::vector<std::byte> data, std::uint64_t cutTo = 0) {
   ShadowChunkWriter w;
   // The filler moves the table off the chunk's start, and its bytes are not zero, so a read from
   // the wrong place does not pass for an empty entry.
   w.tableIs("tpid", std::vector<std::byte>(20, std::byte{0x5a}));
   const std::size_t at = w.tableIs("arad-lif", std::move(data));
   std::vector<std::byte> chunk = w.chunk();
   // cutTo counts bytes from the start of the chunk, not of the table, and 0 means no cut. The
   // offset bound below is still that of the uncut layout.
   if (cutTo) chunk.resize(cutTo);
   auto t = unboundLifTable();
   t->chunkIs(Pindle::make<Gantry::MemoryChunk>(std::move(chunk)));
   t->dataOffsetIs(w.dataOffset(at));
   return t;
}

// Gives the chunk offset just past the table's last byte. It must use the same filler as
// boundLifTable(), or the cuts computed from it land elsewhere.
std::uint64_t dataEnd(const AradIhpLifTableWriter& lifs) {
   ShadowChunkWriter w;
   w.tableIs("tpid", std::vector<std::byte>(20, std::byte{0x5a}));
   const std::size_t at = w.tableIs("arad-lif", lifs.data());
   return w.dataOffset(at) + lifs.data().size();
}

// Words whose halves differ, so that a swapped, shifted or truncated word shows.
const AradLifEntry vtep(13, {0x0123456789abcdef, 0xfedcba9876543210, 0x1, 0x8000000000000000,
                             0xffffffff00000000});
const AradLifEntry vni(26, {0x7ffff8, 0, 0, 0, 0x42});
const AradLifEntry ac(1, {0x003f0000001fffff, 0x11, 0x22, 0x33, 0x44});

AradIhpLifTableWriter sampleLifs() {
   AradIhpLifTableWriter lifs(8);
   lifs.lifEntryIs(VelkLifIndex(0, 3), vtep);
   lifs.lifEntryIs(VelkLifIndex(7, 3), vni);
   lifs.lifEntryIs(VelkLifIndex(7, 2), ac);
   // Lists bank 1 without writing an entry, which is a different case from bank 0, absent from the
   // directory.
   lifs.bankIs(1);
   return lifs;
}

TEST(AradIhpLifTable, WrittenEntriesReadBackPerBank) {
   auto t = boundLifTable(sampleLifs().data());
   EXPECT_EQ(t->lifEntry(VelkLifIndex(0, 3)), vtep);
   EXPECT_EQ(t->lifEntry(VelkLifIndex(7, 3)), vni);
   EXPECT_EQ(t->lifEntry(VelkLifIndex(7, 2)), ac) << "banks hold separate arrays";
   EXPECT_EQ(t->lifEntry(VelkLifIndex(0, 3)).dword3(), 0x8000000000000000u);
   EXPECT_EQ(t->lifEntry(VelkLifIndex(0, 3)).dword4(), 0xffffffff00000000u);
   EXPECT_EQ(t->lifEntry(VelkLifIndex(7, 2)).lifType(), 1u);
}

TEST(AradIhpLifTable, WhatTheTableLacksReadsAsTheEmptyEntry) {
   auto t = boundLifTable(sampleLifs().data());
   struct Case {
      const char* what;
      VelkLifIndex lif;
   } cases[] = {
       {"unwritten index of a written bank", VelkLifIndex(1, 3)},
       {"bank listed with no entry written", VelkLifIndex(0, 1)},
       {"bank not in the directory", VelkLifIndex(0, 0)},
       {"index at the entry count", VelkLifIndex(8, 3)},
       {"the invalid LIF index", VelkLifIndex::invalid()},
       {"the largest index", VelkLifIndex(VelkLifIndex::null, 3)},
   };
   for (const Case& c : cases) EXPECT_EQ(t->lifEntry(c.lif), AradLifEntry{}) << c.what;
   EXPECT_EQ(unboundLifTable()->lifEntry(VelkLifIndex(0, 3)), AradLifEntry{}) << "unbound";
}

TEST(AradIhpLifTable, TruncatedOrMalformedTableReadsEmpty) {
   const AradIhpLifTableWriter lifs = sampleLifs();
   const std::uint64_t end = dataEnd(lifs);
   // Cuts are measured back from the end. Taking off two banks and 3 bytes leaves bank 3's array 3
   // bytes short; taking off three banks and 6 bytes stops before the first array. With one byte
   // gone just bank 1's array is short, yet banks 3 and 2 must read empty too: the table is
   // accepted or refused as a whole.
   const std::uint64_t bankBytes = 8 * aradLifEntrySize;  // banks 3, 2 and 1, in that order
   struct Case {
      const char* what;
      std::uint64_t cutTo;
   } cuts[] = {
       {"one byte short of the last array", end - 1},
       {"inside the first array (bank 3)", end - 2 * bankBytes - 3},
       {"inside the directory", end - 3 * bankBytes - 6},
       {"inside the header", end - lifs.data().size() + 10},
   };
   for (const Case& c : cuts) {
      auto t = boundLifTable(lifs.data(), c.cutTo);
      EXPECT_EQ(t->lifEntry(VelkLifIndex(0, 3)), AradLifEntry{}) << c.what;
      EXPECT_EQ(t->lifEntry(VelkLifIndex(7, 2)), AradLifEntry{}) << c.what;
   }

   Hardware::Velk::HwTableHeader huge = lifs.header();
   // The bytes stay the same and only the count lies. Multiplied by the entry size it does not fit
   // 32 bits, so a size check that wrapped could let it through.
   huge.entriesPerFap = 0xffffffff;
   EXPECT_EQ(boundLifTable(lifs.data(huge))->lifEntry(VelkLifIndex(0, 3)), AradLifEntry{})
       << "an entry count the chunk cannot hold";
}

TEST(AradIhpLifTable, ShortEntriesReadZeroPastTheirEnd) {
   // A table of 16-byte entries: type and dword0 only.
   Hardware::Velk::HwTableWriter shortEntries(16, 2);
   const auto full = aradLifEntryBytes(vtep);
   // The writer takes the bank first and the index second, the reverse of VelkLifIndex(1, 3)
   // below.
   shortEntries.entryIs(3, 1, std::span(full).first(16));
   const AradLifEntry got = boundLifTable(shortEntries.data())->lifEntry(VelkLifIndex(1, 3));
   EXPECT_EQ(got, AradLifEntry(13, {vtep.dword0(), 0, 0, 0, 0}));
}

// A walk's bank reader gives what lifEntry gives, on whole, cut and
// short-entry tables, and reports no entries where lifEntry finds none.
TEST(AradIhpLifTable, BankReadsAsLifEntry) {
   const AradIhpLifTableWriter lifs = sampleLifs();
   Hardware::Velk::HwTableWriter shortEntries(16, 2);
   const auto full = aradLifEntryBytes(vtep);
   shortEntries.entryIs(3, 1, std::span(full).first(16));
   struct Case {
      const char* what;
      AradIhpLifTable::Ptr table;
      // What bank(3).entries() must give: 0 for the cut table, although bank 3's own array is
      // intact there.
      std::uint32_t bank3Entries;
   } cases[] = {
       {"whole", boundLifTable(lifs.data()), 8},
       {"cut inside the last array", boundLifTable(lifs.data(), dataEnd(lifs) - 1), 0},
       {"short entries", boundLifTable(shortEntries.data()), 2},
       {"unbound", unboundLifTable(), 0},
   };
   for (const Case& c : cases) {
      EXPECT_EQ(c.table->bank(3).entries(), c.bank3Entries) << c.what;
      // Banks 0 and 4 are in none of the tables, and indexes 8 and 9 lie past the largest bank, so
      // misses are compared as well as hits.
      for (std::uint8_t b = 0; b < 5; ++b) {
         const AradIhpLifTable::Bank bank = c.table->bank(b);
         for (std::uint32_t i = 0; i < 10; ++i)
            EXPECT_EQ(bank.lifEntry(i), c.table->lifEntry(VelkLifIndex(i, b)))
                << c.what << ", bank " << unsigned{b} << ", index " << i;
      }
   }
}

TEST(AradIhpLifTableWriter, RejectsIndexesPastTheBank) {
   AradIhpLifTableWriter lifs(4);
   // With 4 entries per bank the last valid index is 3, so 4 is the first to be refused.
   EXPECT_THROW(lifs.lifEntryIs(VelkLifIndex(4, 2), vni), std::out_of_range);
   lifs.lifEntryIs(VelkLifIndex(3, 2), vni);
   lifs.lifEntryIs(VelkLifIndex(3, 2), ac);
   EXPECT_EQ(boundLifTable(lifs.data())->lifEntry(VelkLifIndex(3, 2)), ac)
       << "the last write of an entry holds";
}

TEST(AradLifEntry, TextForm) {
   // The type prints in decimal and the words in hex, where a zero word has no 0x prefix.
   EXPECT_EQ(AradLifEntry(26, {0x7ffff8, 0, 0, 0, 0x42}).stringValue(),
             "AradLifEntry(type=26, dwords=0x7ffff8 0 0 0 0x42)");
}

}  // namespace
