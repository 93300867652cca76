// The library's exact-match access: tables and readers from the entity's
// shadow, keyed lookups and the shared walk with its three FAP forms.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/SemShadowRegistration.h"
#include "ShadowLib/TableManager.h"
#include "VelkTunnel/Cli/SemAccess.h"

namespace {

using namespace Hardware::VelkTunnel;
using TolmAccel::FapId;
using TolmAccel::Fapmask;

// Turns the writer's bytes into a shadow as a reader would see it: the bytes become a memory
// chunk, the table manager opens it from offset 0 over its full size, and registration hands the
// tables to the shadow. The writer has to be filled before this call.
SemShadow::Ptr shadowOf(const SemRegionWriter& writer) {
   auto chunk = Pindle::make<Gantry::MemoryChunk>(writer.bytes());
   const auto size = static_cast<std::uint32_t>(chunk->size());
   auto manager = ShadowLib::TableManager::TableManagerIs("VelkTunnel", chunk, 0, size);
   auto shadow = Pindle::make<SemShadow>("SemShadow");
   registerSemShadowTables(manager, shadow, nullptr, nullptr);
   return shadow;
}

// Key words with the given prefix in key bits 42 to 49.
SemKeyWords withPrefix(std::uint32_t w0, std::uint8_t prefix) {
   // Key bit 42 is bit 10 of the second 32-bit word (42 - 32), hence the shift. Prefix 13 gives 13
   // << 10 = 0x3400.
   return {w0, std::uint32_t{prefix} << 10, 0, 0};
}

const SemKeyWords keyOn3And5{0x10, 0, 0, 0};
const SemKeyWords keyEveryFap{0x20, 0, 0, 0};
const SemKeyWords keyOn7{0x30, 0, 0, 0};
// The payloads all differ, so a result tells which entry and which FAP it came from.
const SemPayload on3{0x31, 0, 3}, on5{0x51, 0, 5}, every{0x71, 1, 2}, on7{0x7f1, 0, 0};

// The shadow is built by the member's initializer, so each test gets a fresh one.
struct SemAccess : ::testing::Test {
   SemShadow::Ptr shadow = [] {
      SemRegionWriter w;
      // FAP 5 is written before FAP 3 under the same key. The walks below still report FAP 3
      // first, which shows that the FAP id decides and not the order of writing.
      w.entryIs(semKeyType::isemInAc, keyOn3And5, FapId(5), on5);
      w.entryIs(semKeyType::isemInAc, keyOn3And5, FapId(3), on3);
      w.allFapsEntryIs(semKeyType::isemInAc, keyEveryFap, every);
      w.entryIs(semKeyType::isemInAc, keyOn7, FapId(7), on7);
      w.entryIs(semKeyType::isemMplsDecap, withPrefix(0x2, 13), FapId(0), {0x11, 0, 0});
      w.entryIs(semKeyType::isemMplsDecap, withPrefix(0x4, 12), FapId(0), {0x21, 0, 0});
      w.entryIs(semKeyType::isemMplsDecap, withPrefix(0x6, 13), FapId(0), {0x31, 0, 0});
      w.entryIs(semKeyType::isemMplsDecap, withPrefix(0x8, 14), FapId(0), {0x41, 0, 0});
      // A table without entries, as opposed to esemVdVsi, which has no table at all. Both must
      // walk as empty.
      w.tableIs(semKeyType::isemVxlanVni);
      return shadowOf(w);
   }();

   using Visit = std::tuple<SemKeyWords, unsigned, SemPayload, Fapmask>;
   // Records each visit in order so that whole walks can be compared. The callback returns
   // nothing, so the walk runs to its end.
   std::vector<Visit> walk(SemKeyType type, SemWalkOptions options) const {
      std::vector<Visit> out;
      semWalk(shadow, type, options,
              [&](const SemKey& key, FapId fap, const SemPayload& p, const Fapmask& mask) {
                 EXPECT_EQ(key.keyType(), type);
                 out.emplace_back(key.words(), fap.value(), p, mask);
              });
      return out;
   }
};

Fapmask maskOf(std::initializer_list<unsigned> faps) {
   Fapmask m;
   for (unsigned f : faps) m.fapIdIs(FapId(f), true);
   return m;
}

TEST_F(SemAccess, TablesAndReadersOfAShadow) {
   EXPECT_TRUE(semTable(shadow, semKeyType::isemInAc));
   EXPECT_FALSE(semTable(shadow, semKeyType::esemVdVsi)) << "no table of that key type";
   EXPECT_FALSE(semTable(nullptr, semKeyType::isemInAc)) << "no shadow";
   // A reader without a table, or no reader at all, finds nothing.
   const SemKey key(keyOn3And5, semKeyType::isemInAc);
   // The result of semReader() can go straight into semLookup() without a check in between; a
   // missing shadow or table ends in the empty payload.
   EXPECT_EQ(semLookup(semReader(nullptr, semKeyType::isemInAc), FapId(3), key), SemPayload{});
   EXPECT_EQ(semLookup(semReader(shadow, semKeyType::esemVdVsi), FapId(3), key), SemPayload{});
   EXPECT_EQ(semLookup(nullptr, FapId(3), key), SemPayload{});
   EXPECT_TRUE(walk(semKeyType::esemVdVsi, {}).empty());
   EXPECT_TRUE(walk(semKeyType::isemVxlanVni, {}).empty()) << "an empty table";
   std::size_t visits = 0;
   // Counts calls, because without a shadow the callback must not run even once.
   semWalk(SemShadow::PtrConst(), semKeyType::isemInAc, {},
           [&](const SemKey&, FapId, const SemPayload&, const Fapmask&) { ++visits; });
   EXPECT_EQ(visits, 0u);
}

TEST_F(SemAccess, KeyedLookupsPerFap) {
   const auto reader = semReader(shadow, semKeyType::isemInAc);
   const struct {
      SemKeyWords key;
      unsigned fap;
      SemPayload want;
   } cases[] = {
       {keyOn3And5, 3, on3},      {keyOn3And5, 5, on5},
       {keyOn3And5, 4, {}},       {keyOn3And5, 127, {}},
       {keyEveryFap, 127, every}, {keyEveryFap, 0, every},
       {keyEveryFap, 9, every},   {keyOn7, 7, on7},
       {keyOn7, 3, {}},  // present on another FAP only
       {{0x40, 0, 0, 0}, 3, {}},
   };
   // FAP 127 stands for all FAPs: keyEveryFap is found there, while keyOn3And5, present on two
   // FAPs only, is not. An entry for all FAPs also answers for single ones such as 0 and 9.
   for (const auto& c : cases) {
      const SemPayload got = semLookup(reader, FapId(c.fap), SemKey(c.key, semKeyType::isemInAc));
      EXPECT_EQ(got, c.want) << "key " << c.key[0] << " fap " << c.fap;
      // Presence follows from the payload alone: the empty payload means absent.
      EXPECT_EQ(semPresent(got), c.want != SemPayload{});
   }
}

TEST_F(SemAccess, WalkFapForms) {
   const Fapmask m35 = maskOf({3, 5});
   const Fapmask m7 = maskOf({7});
   const Fapmask all = Fapmask::allFaps();
   const struct {
      SemWalkFap form;
      std::vector<Visit> want;
   } cases[] = {
       {SemWalkFap::firstFap,
        {{keyOn3And5, 3, on3, m35}, {keyEveryFap, 0, every, all}, {keyOn7, 7, on7, m7}}},
       {SemWalkFap::allFapsAware,
        {{keyOn3And5, 3, on3, m35}, {keyEveryFap, 127, every, all}, {keyOn7, 7, on7, m7}}},
       {SemWalkFap::allFapsOnly, {{keyEveryFap, 127, every, all}}},
   };
   // The forms differ in the FAP they pass and the entries they keep. For keyEveryFap, firstFap
   // passes 0, its lowest FAP, and allFapsAware passes 127. allFapsOnly drops entries that are on
   // some FAPs only. The mask is the entry's full one in each form.
   for (const auto& c : cases)
      EXPECT_EQ(walk(semKeyType::isemInAc, {c.form, {}}), c.want) << int(c.form);
}

TEST_F(SemAccess, WalkFiltersByKeyPrefix) {
   // The first key word differs in each fixture entry, so it is enough to name the entries
   // visited.
   const auto keysOf = [](const std::vector<Visit>& visits) {
      std::vector<std::uint32_t> w0;
      for (const auto& v : visits) w0.push_back(std::get<0>(v)[0]);
      return w0;
   };
   // The prefix must match exactly: of the entries with 13, 12, 13 and 14, just the first and
   // third remain.
   EXPECT_EQ(keysOf(walk(semKeyType::isemMplsDecap, {SemWalkFap::firstFap, 13})),
             (std::vector<std::uint32_t>{0x2, 0x6}));
   EXPECT_EQ(keysOf(walk(semKeyType::isemMplsDecap, {SemWalkFap::firstFap, 14})),
             (std::vector<std::uint32_t>{0x8}));
   EXPECT_TRUE(walk(semKeyType::isemMplsDecap, {SemWalkFap::firstFap, 9}).empty());
   EXPECT_EQ(walk(semKeyType::isemMplsDecap, {}).size(), 4u) << "no filter";
   // A prefix that exists in another table filters nothing in.
   EXPECT_TRUE(walk(semKeyType::isemInAc, {SemWalkFap::firstFap, 13}).empty());
}

TEST_F(SemAccess, WalkMakesKeysOfTheTablesClassAndStops) {
   std::vector<std::uint32_t> domains;
   // With the key class as template argument the callback gets that class and can use its
   // accessors; vlanDomain() reads 0x10 from the first key.
   semWalk<ISemKeyInAc>(shadow, semKeyType::isemInAc, {},
                        [&](const ISemKeyInAc& key, FapId, const SemPayload&, const Fapmask&) {
                           domains.push_back(key.vlanDomain());
                           // Returning false ends the walk. After the first entry 1 < 2 goes on,
                           // after the second 2 < 2 stops, so 0x30 is not visited.
                           return domains.size() < 2;  // stop after the second entry
                        });
   EXPECT_EQ(domains, (std::vector<std::uint32_t>{0x10, 0x20}));
}

// Key objects of most key types take w0 and w1 only; the IPv6 VTEP and
// multicast types keep all four words. A two-word key object is read like a
// lookup, so an entry whose w2 or w3 is set shows the payload of its two-word key.
TEST(SemAccessKeyWords, TwoAndFourWordKeys) {
   const SemKeyWords plain{0x1, 0x2, 0, 0};
   // Shares its first two words with plain, so the two collide once a key is cut to two words.
   const SemKeyWords wide{0x1, 0x2, 0x3, 0x4};
   SemRegionWriter w;
   for (SemKeyType t : {semKeyType::isemInAc, semKeyType::isemVxlanVtep6Lsb}) {
      w.entryIs(t, plain, FapId(1), {0x11, 0, 0});
      w.entryIs(t, wide, FapId(1), {0x22, 0, 0});
   }
   w.entryIs(semKeyType::esemVdVsi, wide, FapId(1), {0x33, 0, 0});  // no two-word twin
   const auto shadow = shadowOf(w);
   for (SemKeyType t = 0; t < 30; ++t)
      EXPECT_EQ(semKeyUsesAllWords(t), t == 15 || t == 16 || t == 17) << t;

   const auto collect = [&](SemKeyType t) {
      std::vector<std::pair<SemKeyWords, std::uint32_t>> out;
      semWalk(shadow, t, {}, [&](const SemKey& k, FapId, const SemPayload& p, const Fapmask&) {
         out.emplace_back(k.words(), p.p0);
      });
      return out;
   };
   using Seen = std::vector<std::pair<SemKeyWords, std::uint32_t>>;
   // In the two-word table the wide entry is looked up as plain, so 0x11 appears twice and 0x22
   // not at all. The four-word table keeps the two apart.
   EXPECT_EQ(collect(semKeyType::isemInAc), (Seen{{plain, 0x11}, {plain, 0x11}}));
   EXPECT_EQ(collect(semKeyType::isemVxlanVtep6Lsb), (Seen{{plain, 0x11}, {wide, 0x22}}));
   // The cut key {0x1, 0x2, 0, 0} has no entry here, so the lookup finds nothing and the walk
   // leaves the wide entry out.
   EXPECT_TRUE(collect(semKeyType::esemVdVsi).empty());

   // Four little-endian 32-bit words, 1 to 4. The in-AC key drops the last two; the multicast key
   // keeps them.
   const char raw[16] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
   EXPECT_EQ(semKeyFromRaw(raw, semKeyType::isemInAc).words(), plain);
   EXPECT_EQ(semKeyFromRaw(raw, semKeyType::isemVxlanMcastSgi).words(), wide);
}

// The walk's payload comes from the entry it holds; it must be what a reader
// finds for the entry's key, on every FAP.
TEST(SemAccessIteratorPayload, EqualsTheReadersPayloadOnEveryFap) {
   SemRegionWriter w;
   const SemKeyType t = semKeyType::isemInAc;
   w.allFapsEntryIs(t, {0x1, 0, 0, 0}, {0x10, 1, 2});
   // One key on six FAPs, among them 63 and 64 on either side of a 64-bit boundary. The first
   // payload word is f + 1, so FAP 0's payload is not the empty one.
   for (unsigned f : {0u, 5u, 63u, 64u, 100u, 126u})
      w.entryIs(t, {0x2, 0, 0, 0}, FapId(f), {f + 1, f, 9});
   w.entryIs(t, {0x3, 0, 0, 0}, FapId(126), {0x30, 0, 0});
   w.entryIs(t, {0x4, 0, 0, 0}, FapId(127), {0x40, 0, 0});
   const auto shadow = shadowOf(w);
   const auto table = shadow->table(t);
   const auto reader = semShadowTableReaderFactory(table);
   std::size_t entries = 0;
   for (TolmShadowLib::EmTableIteratorConst it(table); !it.atEnd(); it.doInc(), ++entries) {
      const SemKey key(it.keyWords(), t);
      // Runs past the single FAPs to 127, the id for all FAPs, and 128, the highest id FapId
      // takes. Iterator and reader must agree where the entry is absent too.
      for (unsigned f = 0; f <= 128; ++f)
         EXPECT_EQ(it.payload(FapId(f)), reader->payload(FapId(f), key))
             << "entry " << key.word(0) << " fap " << f;
      // Starting from the null id, nextFapId() gives the lowest FAP in the mask.
      const FapId first = it.fapmask().nextFapId(FapId::null());
      EXPECT_EQ(it.firstFapPayload(), reader->payload(first, key)) << "entry " << key.word(0);
      // An entry on all FAPs must give the same payload for its first FAP as for the all-FAPs id,
      // since a walk may report it under either.
      if (it.fapmask() == Fapmask::allFaps()) {
         EXPECT_EQ(it.firstFapPayload(), reader->payload(FapId::allFaps(), key));
      }
   }
   // Guards against a loop that checked nothing. The six FAPs of key 0x2 share one entry, so four
   // keys make four entries.
   EXPECT_EQ(entries, 4u);
   TolmShadowLib::EmTableIteratorConst end(table);
   while (!end.atEnd()) end.doInc();
   // Past the last entry, and without a table, the iterator gives the empty payload.
   EXPECT_EQ(end.payload(FapId(0)), SemPayload{});
   EXPECT_EQ(end.firstFapPayload(), SemPayload{});
   EXPECT_EQ(TolmShadowLib::EmTableIteratorConst(nullptr).payload(FapId(0)), SemPayload{});
   EXPECT_EQ(TolmShadowLib::EmTableIteratorConst(nullptr).firstFapPayload(), SemPayload{});
}

}  // namespace
