/*
 * Checks the reader of hardware tables kept in a chunk against tables laid out by the matching
 * writer. A table is a header, a directory of FAP ids and one array of entries per FAP. The reader
 * is bound by giving it a chunk and the offset of the table, and then looks up entries by FAP and
 * index. Whatever is missing or malformed must read as absent, with the destination zeroed, and
 * never as stray bytes from the chunk.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/HwTableWriter.h"

namespace {

using Hardware::Velk::HwTableBase;
using Hardware::Velk::HwTableHeader;
using Hardware::Velk::HwTableWriter;

constexpr std::uint32_t prefix = 40;  // the table's data do not start the chunk

// Both words are copied in the host's byte order, the same way entryWords is compared with them
// later.
std::array<std::byte, 8> entry(std::uint32_t a, std::uint32_t b) {
   std::array<std::byte, 8> e;
   std::memcpy(e.data(), &a, 4);
   std::memcpy(e.data() + 4, &b, 4);
   return e;
}

// Two FAPs (5 and 1, in that order) of three 8-byte entries.
HwTableWriter sampleWriter() {
   // FAP 5 gets no entry 1, and FAP 1 only entry 1; the gaps must read as zero. The table takes 80
   // bytes: a 24-byte header, 8 bytes of directory and two arrays of 3 * 8 = 24.
   HwTableWriter w(8, 3);
   w.entryIs(5, 0, entry(0x50, 0x51));
   w.entryIs(5, 2, entry(0x52, 0x53));
   w.entryIs(1, 1, entry(0x11, 0x12));
   return w;
}

HwTableBase::Ptr boundTable(std::vector<std::byte> data, std::uint32_t offset = prefix,
                            std::size_t trim = 0) {
   // The space before the table is filled with 0xee, so a read from the wrong place does not pass
   // for zeros. Trim cuts bytes off the table's end, which is also the end of the chunk.
   std::vector<std::byte> chunk(prefix + data.size() - trim, std::byte{0xee});
   std::memcpy(chunk.data() + prefix, data.data(), data.size() - trim);
   auto t = Pindle::make<HwTableBase>("sample");
   t->chunkIs(Pindle::make<Gantry::MemoryChunk>(std::move(chunk)));
   t->dataOffsetIs(offset);
   return t;
}

void expectAbsent(const HwTableBase& t, Hardware::Velk::FapId fap, std::uint32_t index) {
   std::array<std::byte, 12> dest;
   // The destination is longer than an 8-byte entry and preset to nonzero, so a failed read has to
   // clear all 12 bytes, not just an entry's length.
   dest.fill(std::byte{0xaa});
   EXPECT_FALSE(t.readEntry(fap, index, dest));
   for (std::byte b : dest) EXPECT_EQ(b, std::byte{0});
}

TEST(HwTableReader, ReadsEntriesOfEachFapInPlace) {
   auto t = boundTable(sampleWriter().data());
   EXPECT_EQ(t->maxEntries(), 3u);
   EXPECT_EQ(t->entrySize(), 8u);
   // FAPs are listed in the order they were added, not sorted.
   EXPECT_EQ(t->faps(), (std::vector<Hardware::Velk::FapId>{5, 1}));
   EXPECT_TRUE(t->hasFap(1));
   EXPECT_FALSE(t->hasFap(2));

   EXPECT_EQ(t->entryWords<2>(5, 0), (std::array<std::uint32_t, 2>{0x50, 0x51}));
   // This entry lies inside the array but was not written, so it reads as zeros.
   EXPECT_EQ(t->entryWords<2>(5, 1), (std::array<std::uint32_t, 2>{0, 0}));
   EXPECT_EQ(t->entryWords<2>(5, 2), (std::array<std::uint32_t, 2>{0x52, 0x53}));
   EXPECT_EQ(t->entryWords<2>(1, 1), (std::array<std::uint32_t, 2>{0x11, 0x12}));

   // A destination longer than the entry is zero past it; a shorter one gets its head.
   auto wide = t->entryWords<3>(5, 2);
   EXPECT_EQ(wide, (std::array<std::uint32_t, 3>{0x52, 0x53, 0}));
   EXPECT_EQ(t->entryWords<1>(1, 1), (std::array<std::uint32_t, 1>{0x11}));

   expectAbsent(*t, 5, 3);           // index out of range
   expectAbsent(*t, 5, 0xffffffff);  // index far out of range
   expectAbsent(*t, 2, 0);           // FAP not present
   expectAbsent(*t, Hardware::Velk::fapIdNull, 0);
}

TEST(HwTableReader, UnboundTableIsEmpty) {
   auto t = Pindle::make<HwTableBase>("unbound");
   EXPECT_FALSE(t->bound());
   EXPECT_EQ(t->maxEntries(), 0u);
   EXPECT_EQ(t->entrySize(), 0u);
   EXPECT_TRUE(t->faps().empty());
   expectAbsent(*t, 0, 0);
}

TEST(HwTableReader, EmptyButWellFormedTables) {
   // Without a FAP array no bytes back the entries the header claims: none, even
   // when it claims 2^32 - 1 of them.
   for (std::uint32_t claimed : {3u, 0xffffffffu}) {
      SCOPED_TRACE(claimed);
      HwTableWriter none(32, 3);
      HwTableHeader h = none.header();
      h.entriesPerFap = claimed;
      auto noFaps = boundTable(none.data(h));
      EXPECT_EQ(noFaps->maxEntries(), 0u);
      // The header is well formed, so its entry size is still reported; a malformed table reports
      // 0 instead.
      EXPECT_EQ(noFaps->entrySize(), 32u);
      expectAbsent(*noFaps, 0, 0);
      expectAbsent(*noFaps, Hardware::Velk::systemWideFap, 0);
   }
   HwTableWriter w(8, 0);
   // Adds the FAP to the directory without writing an entry, which would be impossible with room
   // for 0 entries.
   w.fapIs(1);
   auto noEntries = boundTable(w.data());
   EXPECT_EQ(noEntries->maxEntries(), 0u);
   EXPECT_TRUE(noEntries->hasFap(1));
   expectAbsent(*noEntries, 1, 0);
}

// Every malformed table reads as empty: no entries, no FAPs, zeroed reads.
TEST(HwTableReader, MalformedTablesReadAsEmpty) {
   const HwTableHeader good = sampleWriter().header();
   // Changes one or more header fields and leaves the rest of the table as written, so the header
   // no longer fits the data behind it.
   auto with = [&](std::function<void(HwTableHeader&)> change) {
      HwTableHeader h = good;
      change(h);
      return sampleWriter().data(h);
   };
   // Some cases only just miss. Entry size 9 needs 2 * 3 * 9 = 54 bytes where 48 are left, and 4
   // entries per FAP need 64. Cutting 2 * 24 + 8 + 1 = 57 of the 80 bytes leaves 23, one short of
   // a header. Offset 0xfffffff0 plus 24 would wrap to 8 in 32 bits.
   struct Case {
      const char* what;
      std::vector<std::byte> data;
      std::uint32_t offset = prefix;
      std::size_t trim = 0;
   } cases[] = {
       {"wrong magic", with([](auto& h) { h.magic ^= 1; })},
       {"unknown version", with([](auto& h) { h.version = 2; })},
       {"entry size 0", with([](auto& h) { h.entrySize = 0; })},
       {"entry size past the chunk", with([](auto& h) { h.entrySize = 9; })},
       {"entries per FAP past the chunk", with([](auto& h) { h.entriesPerFap = 4; })},
       {"FAP count above the id range", with([](auto& h) { h.fapCount = 2049; })},
       {"FAP directory beyond the chunk", with([](auto& h) { h.fapCount = 2048; })},
       {"array size overflows 64 bits", with([](auto& h) {
           // Two arrays of (2^32 - 1)^2 bytes come to more than 2^64, so a plain 64-bit product
           // would wrap to a smaller size.
           h.entrySize = 0xffffffff;
           h.entriesPerFap = 0xffffffff;
           h.fapCount = 2;
        })},
       {"array end wraps", with([](auto& h) {
           h.entrySize = 0xffffffff;
           h.entriesPerFap = 0xffffffff;
           h.fapCount = 1;
        })},
       {"last byte missing", sampleWriter().data(), prefix, 1},
       {"header cut short", sampleWriter().data(), prefix, 2 * 24 + 8 + 1},
       {"data offset beyond the chunk", sampleWriter().data(), 0xfffffff0},
       {"data offset at the chunk's end", sampleWriter().data(), prefix + 80},
       {"data offset misplaced", sampleWriter().data(), prefix + 4},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      auto t = boundTable(c.data, c.offset, c.trim);
      EXPECT_EQ(t->maxEntries(), 0u);
      EXPECT_EQ(t->entrySize(), 0u);
      EXPECT_TRUE(t->faps().empty());
      EXPECT_FALSE(t->hasFap(5));
      // Both FAPs of the sample are tried, at entries the intact table does hold.
      expectAbsent(*t, 5, 0);
      expectAbsent(*t, 1, 1);
   }
}

TEST(HwTableWriter, RejectsEntriesThatDoNotFit) {
   EXPECT_THROW(HwTableWriter(0, 1), std::invalid_argument);
   HwTableWriter w(8, 2);
   // With 2 entries per FAP the last index is 1.
   EXPECT_THROW(w.entryIs(1, 2, entry(1, 2)), std::out_of_range);
   std::array<std::byte, 9> tooLong{};
   EXPECT_THROW(w.entryIs(1, 0, tooLong), std::out_of_range);
   // A refused entry must leave the writer unchanged: FAP 1 is not added to the directory by
   // either failed call.
   EXPECT_EQ(w.header().fapCount, 0u);
}

}  // namespace
