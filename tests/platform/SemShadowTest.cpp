/*
 * Checks that a shadow region written by SemRegionWriter reads back through SemShadow, its table
 * readers and its iterators, and that damaged regions read as empty or in part. The writer
 * produces a region, chunkWith places it inside a larger chunk, and shadowOver registers its
 * tables through a TableManager. Lookups then go by key and FAP through a reader, while walks
 * follow the entries with EmTableIteratorConst. The malformed cases patch words at offsets taken
 * from semRegion before registration, so they depend on those layout constants and on the exact
 * content of sampleWriter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "Gantry/Gantry.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/SemRegionFormat.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/SemShadow.h"
#include "Hardware/VelkTunnel/SemShadowConstants.h"
#include "Hardware/VelkTunnel/SemShadowRegistration.h"
#include "Hardware/VelkTunnel/SemShadowTableReader.h"
#include "ShadowLib/TableManager.h"
#include "TolmShadowLib/EmTableIteratorConst.h"

namespace {

using namespace Hardware::VelkTunnel;
using TolmAccel::FapId;
using TolmAccel::Fapmask;

// A chunk over bytes held in memory.
class MemoryChunk : public Gantry::GantryChunk {
public:
   // The chunk owns its bytes, so a span handed out by bytes() is valid only as long as the chunk
   // lives.
   explicit MemoryChunk(std::vector<std::byte> bytes) : bytes_(std::move(bytes)) {}
   std::span<const std::byte> bytes() const noexcept override { return bytes_; }

private:
   std::vector<std::byte> bytes_;
};

// A start other than 0 shows that offsets in the region count from the region and not from the
// chunk.
constexpr std::uint32_t regionAt = 256;

// Two tables: key type 4 with an entry on FAPs 3 and 5, an all-FAPs entry and
// an entry on four FAPs across the mask's halves; key type 6 with one entry.
const SemKeyWords keyOn3And5{0x100, 0, 0, 0};
const SemKeyWords keyAll{0x200, 0, 0, 0};
const SemKeyWords keyWide{0x300, 0x1, 0, 0};
const SemKeyWords keyMpls{0x2, 0x3400, 0, 0};

// Later tests count on this content. Table 4 has three entries, and beyond each entry's first
// payload there are four more, one for keyOn3And5 and three for keyWide. Adding an entry or a FAP
// changes the counts and offsets that the malformed cases expect.
SemRegionWriter sampleWriter() {
   SemRegionWriter w;
   // FAP 5 is written before FAP 3, so lookups must not depend on the order of writing.
   w.entryIs(4, keyOn3And5, FapId(5), {0x50, 0, 5});
   w.entryIs(4, keyOn3And5, FapId(3), {0x30, 0, 3});
   w.allFapsEntryIs(4, keyAll, {0x70, 0x1, 0x2});
   // f + 1 keeps the payload of FAP 0 from being all zero, which would read as absent.
   for (unsigned f : {0u, 63u, 64u, 126u}) w.entryIs(4, keyWide, FapId(f), {f + 1, f, 0});
   w.entryIs(6, keyMpls, FapId(0), {0x10, 0, 0});
   return w;
}

// The 0xee bytes on both sides are not zero, so a read that strays out of the region is unlikely
// to pass for empty data. The case of a region larger than the chunk relies on the tail of 64
// bytes: it claims 65 more than the region has.
std::vector<std::byte> chunkWith(const std::vector<std::byte>& region, std::size_t tail = 64) {
   std::vector<std::byte> bytes(regionAt + region.size() + tail, std::byte{0xee});
   std::copy(region.begin(), region.end(), bytes.begin() + regionAt);
   return bytes;
}

// start and allowed go to the manager as given, so tests can hand it bad values. Only the shadow
// is returned, so whatever it needs of the chunk it has to keep alive itself.
SemShadow::Ptr shadowOver(std::vector<std::byte> chunkBytes, std::uint32_t start,
                          std::uint32_t allowed) {
   auto chunk = Pindle::make<MemoryChunk>(std::move(chunkBytes));
   auto manager = ShadowLib::TableManager::TableManagerIs("VelkTunnel", chunk, start, allowed);
   auto shadow = Pindle::make<SemShadow>("SemShadow");
   registerSemShadowTables(manager, shadow, nullptr, nullptr);
   return shadow;
}

SemShadow::Ptr sampleShadow() {
   const auto region = sampleWriter().bytes();
   return shadowOver(chunkWith(region), regionAt, SemShadowConstants::tableManagerAllowedSize({}));
}

// Makes a new reader for each call, so the result cannot depend on an earlier lookup. A missing
// table, key or FAP comes back as the default payload, which is how the tests recognise absence.
SemPayload read(const SemShadow::Ptr& shadow, SemKeyType type, const SemKeyWords& key,
                unsigned fap) {
   return semShadowTableReaderFactory(shadow->table(type))->payload(FapId(fap), SemKey(key, type));
}

struct Walked {
   SemKeyWords key;
   Fapmask mask;
   friend bool operator==(const Walked&, const Walked&) = default;
};

// Uses the iterator alone, without a lookup, so it sees entries even where the slots are damaged.
// A missing table gives an empty list.
std::vector<Walked> walkAll(const SemShadowTable::PtrConst& table) {
   std::vector<Walked> out;
   for (TolmShadowLib::EmTableIteratorConst it(table); !it.atEnd(); it.doInc()) {
      char raw[16] = {};
      it.key(raw);
      SemKeyWords w;
      std::memcpy(w.data(), raw, 16);
      out.push_back({w, it.fapmask()});
   }
   return out;
}

TEST(SemShadowReader, KeyedLookups) {
   const auto shadow = sampleShadow();
   ASSERT_EQ(shadow->tables().size(), 2u);
   struct Case {
      const char* what;
      SemKeyType type;
      SemKeyWords key;
      unsigned fap;
      SemPayload expected;
   };
   // The FAP ids are of three kinds: 0 to 126 are single FAPs, 127 stands for all FAPs and 128 is
   // the null id. An expected {} is the default payload, meaning that nothing was found.
   const Case cases[] = {
       {"present on its FAP", 4, keyOn3And5, 3, {0x30, 0, 3}},
       {"each FAP its own payload", 4, keyOn3And5, 5, {0x50, 0, 5}},
       {"present on another FAP only", 4, keyOn3And5, 4, {}},
       {"all-FAPs entry on 127", 4, keyAll, 127, {0x70, 0x1, 0x2}},
       {"all-FAPs entry on a first FAP", 4, keyAll, 0, {0x70, 0x1, 0x2}},
       {"low half of the mask", 4, keyWide, 0, {1, 0, 0}},
       {"last of the low half", 4, keyWide, 63, {64, 63, 0}},
       {"first of the high half", 4, keyWide, 64, {65, 64, 0}},
       {"last member", 4, keyWide, 126, {127, 126, 0}},
       {"all-FAPs id on a per-FAP entry", 4, keyWide, 127, {}},
       {"not a member", 4, keyWide, 65, {}},
       {"absent key", 4, {0x100, 0, 0, 1}, 3, {}},
       {"null FAP", 4, keyOn3And5, 128, {}},
       {"key of another table", 6, keyOn3And5, 3, {}},
       {"second table", 6, keyMpls, 0, {0x10, 0, 0}},
       {"key type without a table", 13, keyMpls, 0, {}},
   };
   for (const auto& c : cases) EXPECT_EQ(read(shadow, c.type, c.key, c.fap), c.expected) << c.what;

   // The key's class does not matter, only its words: a view reads the type-7
   // table with a type-6 key.
   auto reader = semShadowTableReaderFactory(shadow->table(4));
   EXPECT_EQ(reader->payload(FapId(3), ISemKeyMplsDecap(keyOn3And5, 6)), (SemPayload{0x30, 0, 3}));
   // A null table reads as empty.
   EXPECT_EQ(semShadowTableReaderFactory(nullptr)->payload(FapId(3), SemKey(keyOn3And5, 4)),
             SemPayload{});
}

TEST(SemShadowReader, RepeatedAndOutOfOrderReadsAgree) {
   // Lookups in any order give what each gives alone.
   const auto shadow = sampleShadow();
   auto reader = semShadowTableReaderFactory(shadow->table(4));
   const SemKey on35(keyOn3And5, 4), all(keyAll, 4), wide(keyWide, 4);
   // One reader serves both rounds, with a repeated key and changes of key and FAP in between. The
   // second round starts right after an absent key, so a miss must not affect the hit that follows
   // it.
   for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(reader->payload(FapId(64), wide), (SemPayload{65, 64, 0}));
      EXPECT_EQ(reader->payload(FapId(5), on35), (SemPayload{0x50, 0, 5}));
      EXPECT_EQ(reader->payload(FapId(5), on35), (SemPayload{0x50, 0, 5}));
      EXPECT_EQ(reader->payload(FapId(9), all), (SemPayload{0x70, 0x1, 0x2}));
      EXPECT_EQ(reader->payload(FapId(9), SemKey({0x250, 0, 0, 0}, 4)), SemPayload{});
   }
}

TEST(SemShadowWalk, OrderMasksAndEnd) {
   const auto shadow = sampleShadow();
   Fapmask m35, wide;
   m35.fapIdIs(FapId(3), true);
   m35.fapIdIs(FapId(5), true);
   for (unsigned f : {0u, 63u, 64u, 126u}) wide.fapIdIs(FapId(f), true);
   const std::vector<Walked> expected = {
       {keyOn3And5, m35}, {keyAll, Fapmask::allFaps()}, {keyWide, wide}};
   EXPECT_EQ(walkAll(shadow->table(4)), expected);
   EXPECT_EQ(walkAll(shadow->table(6)), (std::vector<Walked>{{keyMpls, Fapmask(1, 0)}}));

   // A first-FAP walk reads the all-FAPs entry on FAP 0, the all-FAPs-aware
   // walk on 127; both find its payload.
   auto reader = semShadowTableReaderFactory(shadow->table(4));
   std::vector<SemPayload> firstFap, allAware;
   for (TolmShadowLib::EmTableIteratorConst it(shadow->table(4)); it; it.doInc()) {
      const SemKey key(it.keyWords(), 4);
      const Fapmask mask = it.fapmask();
      // The next id after null is the lowest FAP in the mask: 3 for keyOn3And5 and 0 for the other
      // two.
      firstFap.push_back(reader->payload(mask.nextFapId(FapId::null()), key));
      allAware.push_back(reader->payload(Fapmask::isEq(mask, Fapmask::allFaps())
                                             ? FapId::allFaps()
                                             : mask.nextFapId(FapId::null()),
                                         key));
   }
   EXPECT_EQ(firstFap, (std::vector<SemPayload>{{0x30, 0, 3}, {0x70, 1, 2}, {1, 0, 0}}));
   EXPECT_EQ(allAware, firstFap);

   // At the end: no key bytes left over, an empty mask, and doInc stays put.
   TolmShadowLib::EmTableIteratorConst it(shadow->table(6));
   it.doInc();
   ASSERT_TRUE(it.atEnd());
   it.doInc();
   char raw[16];
   // Filled with a value other than 0, so the zeros checked below must come from key().
   std::memset(raw, 0x5a, sizeof raw);
   it.key(raw);
   for (char c : raw) EXPECT_EQ(c, 0);
   EXPECT_TRUE(it.fapmask().empty());

   EXPECT_TRUE(TolmShadowLib::EmTableIteratorConst(nullptr).atEnd());
   EXPECT_TRUE(TolmShadowLib::EmTableIteratorConst(shadow->table(13)).atEnd());
}

TEST(SemShadowWalk, EmptyTableAndEmptyRegion) {
   SemRegionWriter w;
   // tableIs makes a table without entries: it is registered and valid, yet walks and lookups find
   // nothing. The region without any table, checked last, registers none.
   w.tableIs(22);
   const auto shadow = shadowOver(chunkWith(w.bytes()), regionAt, 1 << 20);
   ASSERT_TRUE(shadow->table(22));
   EXPECT_TRUE(shadow->table(22)->valid());
   EXPECT_TRUE(walkAll(shadow->table(22)).empty());
   EXPECT_EQ(read(shadow, 22, keyAll, 127), SemPayload{});
   EXPECT_TRUE(
       shadowOver(chunkWith(SemRegionWriter().bytes()), regionAt, 1 << 20)->tables().empty());
}

TEST(SemShadowRegistration, NullArgumentsAndReRegistration) {
   auto shadow = sampleShadow();
   ASSERT_EQ(shadow->tables().size(), 2u);
   // A manager without a chunk clears what an earlier chunk gave.
   registerSemShadowTables(ShadowLib::TableManager::TableManagerIs("VelkTunnel", nullptr, 0, 100),
                           shadow, nullptr, nullptr);
   EXPECT_TRUE(shadow->tables().empty());
   shadow = sampleShadow();
   registerSemShadowTables(nullptr, shadow, nullptr, nullptr);
   EXPECT_TRUE(shadow->tables().empty());
   // Without a shadow there is nothing to fill or clear; the call only has to return.
   registerSemShadowTables(nullptr, nullptr, nullptr, nullptr);

   // Tables keep the chunk alive after the manager and shadow are gone.
   SemShadowTable::PtrConst table = sampleShadow()->table(4);
   EXPECT_EQ(semShadowTableReaderFactory(table)->payload(FapId(3), SemKey(keyOn3And5, 4)),
             (SemPayload{0x30, 0, 3}));
}

TEST(SemShadowConstants, AllowedSize) {
   auto status = Pindle::make<Hardware::Velk::Status>();
   status->fapTypeIs(3);
   // 64 << 20 is 64 MiB, for FAP type 3; type 2 and a null status get 32 MiB.
   EXPECT_EQ(SemShadowConstants::tableManagerAllowedSize(status), 64u << 20);
   status->fapTypeIs(2);
   EXPECT_EQ(SemShadowConstants::tableManagerAllowedSize(status), 32u << 20);
   EXPECT_EQ(SemShadowConstants::tableManagerAllowedSize(nullptr), 32u << 20);
}

// Malformed regions: each case damages the sample region and states what is left.
namespace sr = semRegion;

// Copies the bytes out because a word inside a byte vector need not be aligned for a uint32_t.
// Nothing checks the range, so the caller must keep at + 4 within the vector.
std::uint32_t get(const std::vector<std::byte>& b, std::uint64_t at) {
   std::uint32_t v;
   std::memcpy(&v, b.data() + at, 4);
   return v;
}
void put(std::vector<std::byte>& b, std::uint64_t at, std::uint32_t v) {
   std::memcpy(b.data() + at, &v, 4);
}
// Offset in the region of a directory record's field, and of a table's header field.
std::uint64_t dirField(unsigned table, std::uint64_t field) {
   // Directory records follow the region header back to back, so the key type of table 1 is at
   // headerSize + dirRecordSize + dirKeyTypeAt.
   return sr::headerSize + table * sr::dirRecordSize + field;
}
// The directory gives the table's start, counted from the region. Once a case overwrites that
// offset, this no longer finds the table.
std::uint64_t tableField(const std::vector<std::byte>& r, unsigned table, std::uint64_t field) {
   return get(r, dirField(table, sr::dirTableOffsetAt)) + field;
}
// The entries offset counts from the table's start and not from the region's, hence the two steps.
std::uint64_t entriesAt(const std::vector<std::byte>& r, unsigned table) {
   return tableField(r, table, 0) + get(r, tableField(r, table, sr::tableEntriesOffsetAt));
}

// The expectations cover both tables, since damage inside one must leave the other readable.
struct MalformedCase {
   const char* what;
   std::function<void(std::vector<std::byte>& region)> damage;
   std::int64_t startShift = 0;    // moves the region start
   // A value above 1 is not a shift: the test takes it as the whole allowed size, so 1 << 20
   // allows 1 MiB. With -1 the region is one byte larger than allowed.
   std::int64_t allowedShift = 0;  // allowed size relative to the region's size
   std::size_t tables;             // tables registered
   std::size_t walked4;            // entries walked in table 4
   bool found35;                   // keyOn3And5 on FAP 5 (a further payload) still read
   bool foundMpls;                 // keyMpls on FAP 0 still read
};

TEST(SemShadowMalformed, RegionsTablesAndEntries) {
   // The values after each lambda are startShift, allowedShift, tables, walked4, found35 and
   // foundMpls. A bad region header or directory extent leaves no tables, and a bad directory
   // record drops that table alone. A table header that does not fit, such as a slot count of 7,
   // keeps the table registered but empty. Wrong entry counts, slots or payload indexes leave
   // whatever can still be read.
   const MalformedCase cases[] = {
       {"intact", [](auto&) {}, 0, 0, 2, 3, true, true},
       {"bad magic", [](auto& r) { put(r, sr::magicAt, 0x53454d53); }, 0, 0, 0, 0, false, false},
       {"previous version", [](auto& r) { put(r, sr::versionAt, 1); }, 0, 0, 0, 0, false, false},
       {"later version", [](auto& r) { put(r, sr::versionAt, sr::version + 1); }, 0, 0, 0, 0, false,
        false},
       {"region larger than the chunk",
        [](auto& r) { put(r, sr::regionSizeAt, static_cast<std::uint32_t>(r.size() + 65)); }, 0,
        1 << 20, 0, 0, false, false},
       {"region larger than allowed", [](auto&) {}, 0, -1, 0, 0, false, false},
       {"region size below its header", [](auto& r) { put(r, sr::regionSizeAt, 31); }, 0, 0, 0, 0,
        false, false},
       {"region start beyond the chunk", [](auto&) {}, 1 << 20, 0, 0, 0, false, false},
       {"table count overflows", [](auto& r) { put(r, sr::tableCountAt, 0xffffffff); }, 0, 0, 0, 0,
        false, false},
       {"directory beyond the region",
        [](auto& r) { put(r, sr::tableCountAt, static_cast<std::uint32_t>(r.size() / 16)); }, 0, 0,
        0, 0, false, false},
       {"table beyond the region",
        [](auto& r) {
           // This offset still lies within the chunk's 64-byte tail, so a table is held to the end
           // of the region and not of the chunk.
           put(r, dirField(1, sr::dirTableOffsetAt), static_cast<std::uint32_t>(r.size() + 16));
        },
        0, 0, 1, 3, true, false},
       {"table offset plus size wraps",
        [](auto& r) { put(r, dirField(1, sr::dirTableSizeAt), 0xffffffff - 8); }, 0, 0, 1, 3, true,
        false},
       {"table beyond the chunk's end",
        [](auto& r) { put(r, dirField(0, sr::dirTableSizeAt), 0x7fffffff); }, 0, 0, 1, 0, false,
        true},
       {"duplicate key type keeps the first",
        [](auto& r) { put(r, dirField(1, sr::dirKeyTypeAt), 4); }, 0, 0, 1, 3, true, false},
       {"table header of another key type",
        [](auto& r) { put(r, tableField(r, 0, sr::tableKeyTypeAt), 5); }, 0, 0, 2, 0, false, true},
       {"slot count not a power of two",
        [](auto& r) { put(r, tableField(r, 0, sr::tableSlotCountAt), 7); }, 0, 0, 2, 0, false,
        true},
       {"slot array overflows the table",
        [](auto& r) { put(r, tableField(r, 0, sr::tableSlotCountAt), 0x80000000); }, 0, 0, 2, 0,
        false, true},
       {"entries beyond the table",
        [](auto& r) { put(r, tableField(r, 0, sr::tableEntriesOffsetAt), 0xfffffff0); }, 0, 0, 2, 0,
        false, true},
       {"payloads beyond the table",
        [](auto& r) { put(r, tableField(r, 0, sr::tablePayloadsOffsetAt), 0xfffffff0); }, 0, 0, 2,
        0, false, true},
       // The count is cut to the records inside the table: the payload array
       // behind the entries is one record long and reads as a fourth entry.
       {"entry count larger than the table",
        [](auto& r) { put(r, tableField(r, 0, sr::tableEntryCountAt), 0xffffffff); }, 0, 0, 2, 4,
        true, true},
       {"entry count smaller than the table",
        [](auto& r) { put(r, tableField(r, 0, sr::tableEntryCountAt), 1); }, 0, 0, 2, 1, true,
        true},
       {"payload count larger than the table",
        [](auto& r) { put(r, tableField(r, 0, sr::tablePayloadCountAt), 0xffffffff); }, 0, 0, 2, 3,
        true, true},
       {"further payloads beyond the payload array",
        [](auto& r) { put(r, entriesAt(r, 0) + sr::entryMoreIndexAt, 0xffffffff); }, 0, 0, 2, 3,
        false, true},
       {"slots point beyond the entries",
        [](auto& r) {
           const auto slots =
               tableField(r, 0, 0) + get(r, tableField(r, 0, sr::tableSlotsOffsetAt));
           // Keeps each slot's tag and replaces only the index, so a lookup still matches the tag
           // and then meets an index far past the three entries. The walk goes on finding three,
           // as it does not use the slots.
           for (std::uint32_t s = 0; s < get(r, tableField(r, 0, sr::tableSlotCountAt)); ++s)
              if (const auto w = get(r, slots + 4 * s); w != sr::emptySlot)
                 put(r, slots + 4 * s, (w & ~sr::slotIndexMask) | 0xfffff0);
        },
        0, 0, 2, 3, false, true},
       {"probe limit past the slots",
        [](auto& r) { put(r, tableField(r, 0, sr::tableMaxProbeAt), 0xffffffff); }, 0, 0, 2, 3,
        true, true},
   };
   const auto intact = sampleWriter().bytes();
   for (const auto& c : cases) {
      auto region = intact;
      c.damage(region);
      const auto start = static_cast<std::uint32_t>(regionAt + c.startShift);
      const auto allowed = static_cast<std::uint32_t>(
          c.allowedShift > 1 ? c.allowedShift : std::int64_t(region.size()) + c.allowedShift);
      const auto shadow = shadowOver(chunkWith(region), start, allowed);
      EXPECT_EQ(shadow->tables().size(), c.tables) << c.what;
      EXPECT_EQ(walkAll(shadow->table(4)).size(), c.walked4) << c.what;
      EXPECT_EQ(!read(shadow, 4, keyOn3And5, 5).isDefault(), c.found35) << c.what;
      EXPECT_EQ(!read(shadow, 6, keyMpls, 0).isDefault(), c.foundMpls) << c.what;
      // Every key walked is read without leaving the table.
      auto reader = semShadowTableReaderFactory(shadow->table(4));
      // This also tries ids outside each entry's mask, and the fourth record that the inflated
      // entry count exposes. The payloads are discarded; the reads only have to stay within
      // bounds.
      for (const auto& w : walkAll(shadow->table(4)))
         for (unsigned f = 0; f < 128; ++f) (void)reader->payload(FapId(f), SemKey(w.key, 4));
   }
}

// Keys whose hashes share the tag and the home slot: written by the writer,
// each reads its own entry, and an absent key of that tag reads as absent.
TEST(SemShadowReader, TagCollisions) {
   constexpr std::uint64_t slotMask = 7;  // three entries: eight slots
   const SemKeyWords first{0x1000, 0x7, 0, 0};
   const std::uint64_t firstHash = sr::keyHash(first);
   std::vector<SemKeyWords> sameTag, otherTag;
   // One key in 8 shares the home slot and one in 256 of those shares the 8-bit tag. With an
   // evenly spread hash two matches take about 4096 tries, far below the bound, which keeps the
   // search finite.
   for (std::uint32_t n = 1; n < 1'000'000 && (sameTag.size() < 2 || otherTag.empty()); ++n) {
      const SemKeyWords k{0x1000 + n, 0x7, 0, 0};
      const std::uint64_t h = sr::keyHash(k);
      if ((h & slotMask) != (firstHash & slotMask)) continue;
      (sr::slotTag(h) == sr::slotTag(firstHash) ? sameTag : otherTag).push_back(k);
   }
   // The references below index these vectors, so the test has to stop here if the search fell
   // short.
   ASSERT_EQ(sameTag.size(), 2u);
   ASSERT_FALSE(otherTag.empty());
   const SemKeyWords& second = sameTag[0];
   // Looked up but not written: with the same tag and home slot as first, it can be told apart
   // only by comparing the whole key.
   const SemKeyWords& absent = sameTag[1];
   const SemKeyWords& third = otherTag[0];

   SemRegionWriter w;
   w.entryIs(9, first, FapId(1), {1, 0, 0});
   w.entryIs(9, second, FapId(1), {2, 0, 0});
   w.entryIs(9, third, FapId(1), {3, 0, 0});
   const auto region = w.bytes();
   // The search assumed eight slots; with more of them the chosen keys might no longer share a
   // home slot.
   ASSERT_EQ(get(region, tableField(region, 0, sr::tableSlotCountAt)), slotMask + 1);
   const auto shadow = shadowOver(chunkWith(region), regionAt, 1 << 20);
   EXPECT_EQ(read(shadow, 9, first, 1), (SemPayload{1, 0, 0}));
   EXPECT_EQ(read(shadow, 9, second, 1), (SemPayload{2, 0, 0}));
   EXPECT_EQ(read(shadow, 9, third, 1), (SemPayload{3, 0, 0}));
   EXPECT_EQ(read(shadow, 9, absent, 1), SemPayload{});
}

// Slot words written by hand into table 4 of the sample region (entries
// keyOn3And5, keyAll, keyWide; eight slots): the words given go from keyAll's
// home slot on, every other slot is empty. The payload array right behind
// the three entries is made to read like a fourth record holding keyAll, so
// an index past the entry count that were read would find it.
TEST(SemShadowMalformed, SlotWords) {
   const std::uint64_t hash = sr::keyHash(keyAll);
   const std::uint32_t tag = sr::slotTag(hash);
   // The mask keeps the changed tag within 8 bits, so 0xff becomes 0.
   const std::uint32_t otherTag = (tag + 1) & 0xff;
   // A slot word has the tag above the entry index, so own(1) is keyAll's tag pointing at keyAll's
   // entry.
   auto own = [&](std::uint32_t index) { return tag << sr::slotTagShift | index; };
   struct Case {
      const char* what;
      std::vector<std::uint32_t> words;
      bool found;
   };
   // A word with another tag, another key's entry or an index past the count must be skipped
   // without ending the search. With own(3), own(0xfffffe) and own(1), keyAll is found at the
   // third slot probed.
   const Case cases[] = {
       {"its own slot", {own(1)}, true},
       {"tag matches, another key's entry", {own(0)}, false},
       {"tag matches another key's entry, then its own", {own(0), own(2), own(1)}, true},
       {"another tag on its own entry", {otherTag << sr::slotTagShift | 1}, false},
       {"another tag, then its own", {otherTag << sr::slotTagShift | 0, own(1)}, true},
       {"index at the entry count", {own(3)}, false},
       {"largest index", {own(0xfffffe)}, false},
       {"index past the count, then its own", {own(3), own(0xfffffe), own(1)}, true},
   };
   const auto intact = sampleWriter().bytes();
   const auto slots =
       tableField(intact, 0, 0) + get(intact, tableField(intact, 0, sr::tableSlotsOffsetAt));
   const std::uint32_t slotCount = get(intact, tableField(intact, 0, sr::tableSlotCountAt));
   ASSERT_EQ(slotCount, 8u);
   ASSERT_EQ(get(intact, tableField(intact, 0, sr::tableEntryCountAt)), 3u);
   const auto fourth = entriesAt(intact, 0) + 3 * sr::entrySize;
   // The payload array starts exactly where a fourth record would, which the overwriting below
   // counts on.
   ASSERT_EQ(
       get(intact, tableField(intact, 0, sr::tablePayloadsOffsetAt)) + tableField(intact, 0, 0),
       fourth);
   for (const auto& c : cases) {
      auto region = intact;
      // This overwrites further payloads of the other two entries. keyAll has a single payload,
      // kept in its own entry, so its expected result does not change. The mask of all ones covers
      // every FAP.
      for (unsigned w = 0; w < 4; ++w) {
         put(region, fourth + sr::entryKeyAt + 4 * w, keyAll[w]);
         put(region, fourth + sr::entryMaskAt + 4 * w, 0xffffffff);
      }
      // The writer's own limit may be shorter than the run of words a case places, so it is raised
      // to cover all eight slots.
      put(region, tableField(region, 0, sr::tableMaxProbeAt), slotCount);
      for (std::uint32_t s = 0; s < slotCount; ++s) put(region, slots + 4 * s, sr::emptySlot);
      // Probing goes slot by slot and wraps at the end: with home slot 7, three words go to slots
      // 7, 0 and 1.
      for (std::size_t k = 0; k < c.words.size(); ++k)
         put(region, slots + 4 * ((hash + k) & (slotCount - 1)), c.words[k]);
      const auto shadow =
          shadowOver(chunkWith(region), regionAt, SemShadowConstants::tableManagerAllowedSize({}));
      EXPECT_EQ(read(shadow, 4, keyAll, 0), c.found ? (SemPayload{0x70, 0x1, 0x2}) : SemPayload{})
          << c.what;
   }
}

// A malformed region holding a key twice: entry 1 (keyAll, on every FAP)
// rewritten to carry the key of entry 0 (keyOn3And5). A lookup finds one of
// the two by the key alone, whatever was looked up before.
TEST(SemShadowMalformed, KeyHeldTwiceReadsAlike) {
   auto region = sampleWriter().bytes();
   const auto second = entriesAt(region, 0) + sr::entrySize + sr::entryKeyAt;
   // The slots are left alone, so entry 1 is still reached through the tag and home slot of
   // keyAll.
   for (unsigned w = 0; w < 4; ++w) put(region, second + 4 * w, keyOn3And5[w]);
   const auto shadow =
       shadowOver(chunkWith(region), regionAt, SemShadowConstants::tableManagerAllowedSize({}));
   const SemKey twice(keyOn3And5, 4);
   const SemPayload alone = read(shadow, 4, keyOn3And5, 3);
   // If the reference were the default payload, the comparisons below could pass without finding
   // either entry.
   ASSERT_FALSE(alone.isDefault());
   // Lookups made beforehand: none, the same key once and twice, another key, an absent key, and
   // keyAll, whose slot now leads to an entry with a different key.
   const std::vector<SemKeyWords> before[] = {
       {}, {keyOn3And5}, {keyOn3And5, keyOn3And5}, {keyWide}, {{0x250, 0, 0, 0}}, {keyAll}};
   for (const auto& earlier : before) {
      auto reader = semShadowTableReaderFactory(shadow->table(4));
      for (const auto& k : earlier) (void)reader->payload(FapId(3), SemKey(k, 4));
      EXPECT_EQ(reader->payload(FapId(3), twice), alone) << earlier.size() << " lookups before";
   }
}

}  // namespace

namespace {

TEST(SemRegionWriter, AllFapsIdAndRewrites) {
   SemRegionWriter w;
   // A write on the all-FAPs id makes an all-FAPs entry; a later per-FAP
   // write turns it back into a per-FAP entry.
   w.entryIs(12, keyAll, FapId(9), {1, 0, 0});
   w.entryIs(12, keyAll, FapId::allFaps(), {2, 0, 0});
   w.entryIs(12, keyOn3And5, FapId::allFaps(), {3, 0, 0});
   w.entryIs(12, keyOn3And5, FapId(4), {4, 0, 0});
   w.entryIs(12, keyWide, FapId::null(), {5, 0, 0});  // ignored
   const auto shadow = shadowOver(chunkWith(w.bytes()), regionAt, 1 << 20);
   EXPECT_EQ(read(shadow, 12, keyAll, 9), (SemPayload{2, 0, 0}));
   EXPECT_EQ(read(shadow, 12, keyAll, 127), (SemPayload{2, 0, 0}));
   EXPECT_EQ(read(shadow, 12, keyOn3And5, 4), (SemPayload{4, 0, 0}));
   // The per-FAP write replaced the all-FAPs entry, so id 127 finds nothing.
   EXPECT_EQ(read(shadow, 12, keyOn3And5, 127), SemPayload{});
   EXPECT_EQ(read(shadow, 12, keyWide, 0), SemPayload{});
   // Two and not three: the write on the null id did not even create an entry for keyWide.
   EXPECT_EQ(walkAll(shadow->table(12)).size(), 2u);
}

}  // namespace
