/*
 * Checks the bytes that ShadowChunkWriter lays out: a 192-byte chunk header, then tables made of a
 * 48-byte header and their data, then the manager region. Tests add tables and a region to a
 * writer, ask it for offsets, and read the finished bytes back at those offsets. Refusals come at
 * two moments: a bad table throws as it is added, a region that would overlap throws when the
 * chunk is built. The last test passes a written chunk through a gantry manager to a table reader.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/Velk/GlemTableWriter.h"
#include "Hardware/VelkTunnel/GlemTableFactory.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"

namespace {

using Hardware::VelkTunnel::ChunkTableOptions;
using Hardware::VelkTunnel::ShadowChunkWriter;
namespace Fmt = Hardware::VelkTunnel::ShadowChunk;

ChunkTableOptions at(std::uint32_t offset) {
   ChunkTableOptions o;
   o.offset = offset;
   return o;
}
ChunkTableOptions placed(std::uint32_t placement) {
   ChunkTableOptions o;
   o.placement = placement;
   return o;
}
ChunkTableOptions withMagic(std::uint32_t magic) {
   ChunkTableOptions o;
   o.magic = magic;
   return o;
}
ChunkTableOptions withoutNul() {
   ChunkTableOptions o;
   o.nameWithoutNul = true;
   return o;
}

// Uses memcpy because the offset need not be aligned, and reads in host byte order. Nothing checks
// bounds, so four bytes must exist at the offset.
std::uint32_t word(const std::vector<std::byte>& b, std::uint64_t at) {
   std::uint32_t w;
   std::memcpy(&w, b.data() + at, 4);
   return w;
}

std::vector<std::byte> bytesOf(std::size_t n, unsigned char fill) {
   return std::vector<std::byte>(n, std::byte{fill});
}

std::string nameAt(const std::vector<std::byte>& b, std::uint32_t tableOffset) {
   const char* p = reinterpret_cast<const char*>(b.data() + tableOffset + Fmt::tableNameOffset);
   // The length is capped at the field size, so a name that fills its field with no NUL doesn't
   // run on into the placement word behind it.
   return std::string(p, strnlen(p, Fmt::tableNameSize));
}

TEST(ShadowChunkWriter, PlacesTablesAndRegionAsListed) {
   ShadowChunkWriter w;
   w.tableIs("arad-lif", bytesOf(64, 0x11), at(192));
   // Sets offset and placement together. A given placement is stored as it is, even when, like
   // 100, it is no multiple of 8.
   w.tableIs("glem", bytesOf(100, 0x22), [] {
      auto o = at(4096);
      o.placement = 100;
      return o;
   }());
   w.tableManagerRegionIs(bytesOf(32, 0x33));
   EXPECT_EQ(w.dataOffset(0), 240u);
   EXPECT_EQ(w.dataOffset(1), 4144u);
   // The region start follows from the last table: offset 4096 + placement 100 + 56 = 4252. That
   // table's data end at 4144 + 100 = 4244, so 8 bytes lie between.
   EXPECT_EQ(w.tableManagerRegionStart(), 4252u);

   auto c = w.chunk();
   ASSERT_EQ(c.size(), 4252u + 32);
   EXPECT_EQ(word(c, 0), Fmt::chunkMagic);
   EXPECT_EQ(word(c, 8), 2u);
   EXPECT_EQ(word(c, 12), 192u);
   EXPECT_EQ(word(c, 16), 4096u);
   // Slots past the listed tables stay zero.
   EXPECT_EQ(word(c, 20), 0u);
   EXPECT_EQ(word(c, 192), Fmt::tableMagic);
   EXPECT_EQ(nameAt(c, 192), "arad-lif");
   EXPECT_EQ(word(c, 192 + 36), 64u);  // default placement: the data length, 8-aligned
   EXPECT_EQ(c[240], std::byte{0x11});
   EXPECT_EQ(c[240 + 63], std::byte{0x11});
   EXPECT_EQ(nameAt(c, 4096), "glem");
   EXPECT_EQ(word(c, 4096 + 36), 100u);
   EXPECT_EQ(c[4144 + 99], std::byte{0x22});
   EXPECT_EQ(c[4252], std::byte{0x33});
   EXPECT_EQ(c.back(), std::byte{0x33});
}

TEST(ShadowChunkWriter, DefaultLayoutPutsTheRegionAfterTheLastTable) {
   // The lengths fall on both sides of an 8-byte boundary and include empty data. With 13 bytes
   // the placement rounds up to 16, so the region starts at 248 + 16 + 56 = 320, past the data end
   // at 309.
   for (std::size_t lastLength : {0u, 1u, 7u, 8u, 13u, 4096u}) {
      ShadowChunkWriter w;
      w.tableIs("first", bytesOf(5, 1));
      w.tableIs("last", bytesOf(lastLength, 2));
      w.tableManagerRegionIs(bytesOf(16, 3));
      EXPECT_EQ(w.tableOffset(0), 192u);
      EXPECT_EQ(w.tableOffset(1), 248u);  // after 192 + 48 + 5, 8-aligned
      EXPECT_GE(w.tableManagerRegionStart(), w.dataOffset(1) + lastLength);
      EXPECT_EQ(w.tableManagerRegionStart(),
                w.tableOffset(1) + word(w.chunk(), w.tableOffset(1) + 36) + 56);
      auto c = w.chunk();
      EXPECT_EQ(c[w.tableManagerRegionStart()], std::byte{3});
      // Empty data have no last byte; the index would land on the table's own header.
      if (lastLength) {
         EXPECT_EQ(c[w.dataOffset(1) + lastLength - 1], std::byte{2});
      }
   }
}

TEST(ShadowChunkWriter, EmptyChunkHasTheRegionAtZero) {
   ShadowChunkWriter w;
   EXPECT_EQ(w.tableManagerRegionStart(), 0u);
   auto c = w.chunk();
   ASSERT_EQ(c.size(), 192u);
   EXPECT_EQ(word(c, 0), Fmt::chunkMagic);
   EXPECT_EQ(word(c, 8), 0u);
   // With no table the region would start on the chunk header.
   w.tableManagerRegionIs(bytesOf(4, 1));
   EXPECT_THROW(w.chunk(), std::invalid_argument);
}

TEST(ShadowChunkWriter, RejectsLayoutsItCannotWrite) {
   {
      ShadowChunkWriter w;
      // A 32-character name leaves no room for its NUL, while a name without NUL must fill the
      // field, so 31 characters are refused there.
      EXPECT_THROW(w.tableIs(std::string(32, 'n'), {}), std::invalid_argument);
      EXPECT_THROW(w.tableIs(std::string(31, 'n'), {}, withoutNul()), std::invalid_argument);
      EXPECT_THROW(w.tableIs(std::string("a\0b", 3), {}), std::invalid_argument);
      // Offset 100 lies inside the chunk header, and at 0xfffffff0 a 48-byte table header would
      // run past the 32-bit range.
      EXPECT_THROW(w.tableIs("low", {}, at(100)), std::invalid_argument);
      EXPECT_THROW(w.tableIs("far", {}, at(0xfffffff0)), std::invalid_argument);
      w.tableIs("a", bytesOf(100, 1), at(1000));
      // Table "a" covers 1000 to 1148, header included. 1100 falls inside it, and a header at 960
      // would reach 1008.
      EXPECT_THROW(w.tableIs("b", {}, at(1100)), std::invalid_argument);
      EXPECT_THROW(w.tableIs("c", {}, at(960)), std::invalid_argument);
      // The refused calls above left no table behind.
      EXPECT_EQ(w.tableCount(), 1u);
      EXPECT_THROW(w.tableOffsetWordIs(45, 0), std::invalid_argument);
   }
   {
      ShadowChunkWriter w;
      // Placement 40 puts the region at 192 + 40 + 56 = 288, but the data run from 240 to 340. The
      // clash shows up in chunk(), not when the region is set.
      w.tableIs("a", bytesOf(100, 1), placed(40));
      w.tableManagerRegionIs(bytesOf(4, 1));
      EXPECT_THROW(w.chunk(), std::invalid_argument) << "region on the last table's data";
   }
   {
      ShadowChunkWriter w;
      // The offset list has 45 slots: the last sits at 12 + 44 * 4 = 188 and ends at 192, where
      // the first table starts.
      for (int i = 0; i < 45; ++i) w.tableIs("t" + std::to_string(i), {});
      EXPECT_THROW(w.tableIs("t45", {}), std::invalid_argument);
      EXPECT_EQ(word(w.chunk(), 12 + 44 * 4), w.tableOffset(44));
   }
}

TEST(ShadowChunkWriter, MakesMalformedChunks) {
   // Each case starts from a fresh writer, so one override can't leak into the next.
   auto base = [] {
      ShadowChunkWriter w;
      w.tableIs("tpid", bytesOf(16, 1));
      return w;
   };
   auto w = base();
   w.chunkMagicIs(0x1234abcc);
   EXPECT_EQ(word(w.chunk(), 0), 0x1234abccu);

   w = base();
   w.tableIs("bad", {}, withMagic(0));
   EXPECT_EQ(word(w.chunk(), w.tableOffset(1)), 0u);

   w = base();
   // 191 cuts the chunk one byte short of its header; 1000 stretches it past the laid-out tables.
   w.chunkSizeIs(191);
   EXPECT_EQ(w.chunk().size(), 191u);
   w.chunkSizeIs(1000);
   EXPECT_EQ(w.chunk().size(), 1000u);

   w = base();
   w.tableCountWordIs(46);
   EXPECT_EQ(word(w.chunk(), 8), 46u);

   w = base();
   w.tableOffsetWordIs(0, 0xfffffff0);
   // Slot 1 has no table, yet its word can be set, and the stored count stays 1.
   w.tableOffsetWordIs(1, 1u << 20);
   auto c = w.chunk();
   EXPECT_EQ(word(c, 12), 0xfffffff0u);
   EXPECT_EQ(word(c, 16), 1u << 20);
   EXPECT_EQ(word(c, 8), 1u);
   EXPECT_EQ(word(c, 192), Fmt::tableMagic) << "the table itself is still laid out";

   w = base();
   const std::string full(32, 'x');
   w.tableIs(full, {}, withoutNul());
   c = w.chunk();
   for (std::uint32_t i = 0; i < 32; ++i) EXPECT_EQ(c[w.tableOffset(1) + 4 + i], std::byte{'x'});
}

// The chain a reader follows: a chunk from the writer, attached by name, a table
// bound at its listed data offset.
TEST(ShadowChunkWriter, BoundTablesReadTheirData) {
   std::vector<Hardware::Velk::EmEntry> slots = {Hardware::Velk::glemEntry(5, 3, 11),
                                                 Hardware::Velk::glemEntry(2, 40, 4)};
   ShadowChunkWriter w;
   w.tableIs("tpid", bytesOf(24, 9));
   // tableIs returns the table's index, which dataOffset takes later on.
   const auto glemAt =
       w.tableIs(Hardware::VelkTunnel::glemTableName, Hardware::Velk::emTableData(slots));
   auto manager = Pindle::make<Gantry::MemoryGantryManager>();
   manager->chunkIs("VelkTunnel", w.chunk());
   auto chunk =
       manager->createChunk("VelkTunnel", 0, Gantry::ChunkMode::readOnly, Gantry::DmamemMode::none);
   ASSERT_TRUE(chunk);

   auto glem = Hardware::VelkTunnel::createGlemTable(nullptr, nullptr);
   glem->chunkIs(chunk);
   // The reader needs the offset of the data, past the 48-byte table header, not the offset of the
   // table.
   glem->dataOffsetIs(w.dataOffset(glemAt));
   ASSERT_EQ(glem->maxEntries(), 2u);
   Hardware::Velk::EmIndex i(Hardware::Velk::glemTableKind, 0, 1);
   i.handleInitialized();
   EXPECT_EQ(glem->shadowEntryRead(i), slots[1]);
}

}  // namespace
