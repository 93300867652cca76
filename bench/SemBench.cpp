// Exact-match shadow reads on a mapped chunk against in-memory containers over
// the same entries: keyed lookups against a flat array of the shadow's own
// records and against std::unordered_map, the walk against a vector.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "FlatEntryArray.h"
#include "Hardware/VelkTunnel/SemRegionFormat.h"
#include "Hardware/VelkTunnel/SemShadowTableReader.h"
#include "Ratio.h"
#include "SemChunk.h"
#include "TolmShadowLib/EmTableIteratorConst.h"
#include "VelkTunnel/Cli/SemAccess.h"

namespace velkbench {

namespace {

using namespace Hardware::VelkTunnel;
using TolmAccel::FapId;
using TolmAccel::Fapmask;

// The shadow's slot hash: the map's buckets spread like the shadow's slots.
struct MixingHash {
   std::size_t operator()(const SemKeyWords& k) const noexcept { return semRegion::keyHash(k); }
};
using KeyMap = std::unordered_map<SemKeyWords, std::pair<FapId, SemPayload>, MixingHash>;

struct FilledFlatArray {
   FlatEntryArray array{semChunk().entries().size()};
   FilledFlatArray() {
      for (const SemEntry& e : semChunk().entries()) array.insert(e.key, e.fap, e.payload);
   }
};

const FlatEntryArray& flatArray() {
   static const FilledFlatArray flat;
   return flat.array;
}

const KeyMap& keyMap() {
   static const KeyMap map = [] {
      KeyMap m;
      for (const SemEntry& e : semChunk().entries()) m.emplace(e.key, std::pair{e.fap, e.payload});
      return m;
   }();
   return map;
}

// One unit of each lookup side: every lookup of the chunk once, summing the
// first payload words found.
std::uint64_t shadowLookups() {
   const SemChunk& c = semChunk();
   const auto reader = semShadowTableReaderFactory(c.table());
   std::uint64_t sum = 0;
   for (const SemLookup& l : c.lookups())
      sum += semLookup(reader, l.fap, SemKey(l.key, semKeyType)).p0;
   return sum;
}

std::uint64_t flatArrayLookups() {
   const FlatEntryArray& flat = flatArray();
   std::uint64_t sum = 0;
   for (const SemLookup& l : semChunk().lookups()) sum += flat.payload(l.fap, l.key).p0;
   return sum;
}

std::uint64_t unorderedMapLookups() {
   const KeyMap& map = keyMap();
   std::uint64_t sum = 0;
   for (const SemLookup& l : semChunk().lookups()) {
      const auto it = map.find(l.key);
      if (it != map.end() && it->second.first == l.fap) sum += it->second.second.p0;
   }
   return sum;
}

// The walk every view makes: the shared walk helper, first FAP of each entry.
WalkSum shadowWalk() {
   WalkSum sum;
   semWalk(semChunk().table(), {},
           [&](const SemKey& key, FapId, const SemPayload& p, const Fapmask&) {
              sum.add(key.word(0), p);
           });
   return sum;
}

WalkSum viewWalk() {
   return walkAsAView(semChunk().shadow());
}

struct Record {
   SemKeyWords key;
   Fapmask mask;
   SemPayload payload;
};

// The walk's records in the table's order.
const std::vector<Record>& records() {
   static const std::vector<Record> r = [] {
      std::vector<Record> v;
      for (const SemEntry& e : semChunk().entries()) {
         Fapmask mask;
         mask.fapIdIs(e.fap, true);
         v.push_back({e.key, mask, e.payload});
      }
      return v;
   }();
   return r;
}

WalkSum vectorWalk() {
   WalkSum sum;
   for (const Record& r : records()) {
      const SemKey key(r.key[0], r.key[1], 0, 0, semKeyType);
      benchmark::DoNotOptimize(key);
      if (!r.mask.nextFapId(FapId::null()).isNull() && !SemPayload::isEq(r.payload, SemPayload{}))
         sum.add(key.word(0), r.payload);
   }
   return sum;
}

const bool lookupFlat =
    requireRatio("sem_lookup_vs_flat_array", shadowLookups, flatArrayLookups, 2.5);
const bool lookupMap =
    requireRatio("sem_lookup_vs_unordered_map", shadowLookups, unorderedMapLookups, 2.0);
const bool walk = requireRatio("sem_walk_vs_vector", shadowWalk, vectorWalk, 1.75);
const bool walkInView = requireRatio("sem_walk_view_vs_vector", viewWalk, vectorWalk, 1.75);

}  // namespace

}  // namespace velkbench
