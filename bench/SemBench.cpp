// Exact-match shadow reads against in-memory containers over the same entries:
// keyed lookups against std::unordered_map, a full walk through the views' walk
// helper against a vector.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <unordered_map>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/SemShadow.h"
#include "Hardware/VelkTunnel/SemShadowRegistration.h"
#include "Hardware/VelkTunnel/SemShadowTableReader.h"
#include "Ratio.h"
#include "ShadowLib/TableManager.h"
#include "TolmShadowLib/EmTableIteratorConst.h"
#include "VelkTunnel/Cli/SemAccess.h"

namespace {

using namespace Hardware::VelkTunnel;
using TolmAccel::FapId;
using TolmAccel::Fapmask;

constexpr std::uint32_t entryCount = 262144;
constexpr SemKeyType isemType = 4;

struct KeyHash {
   std::size_t operator()(const SemKeyWords& k) const noexcept {
      const std::uint64_t a = k[0] | (std::uint64_t{k[1]} << 32);
      const std::uint64_t b = k[2] | (std::uint64_t{k[3]} << 32);
      return std::hash<std::uint64_t>{}(a ^ (b * 0x9e3779b97f4a7c15ull));
   }
};

struct Record {
   SemKeyWords key;
   Fapmask mask;
   SemPayload payload;
};

struct Fixture {
   SemShadow::Ptr shadow;
   SemShadowTable::PtrConst table;
   std::vector<SemKeyWords> lookupOrder;
   std::vector<FapId> lookupFap;
   std::unordered_map<SemKeyWords, std::pair<FapId, SemPayload>, KeyHash> map;
   std::vector<Record> records;

   Fixture() {
      std::mt19937_64 rng(42);
      SemRegionWriter writer;
      std::vector<SemKeyWords> keys;
      keys.reserve(entryCount);
      for (std::uint32_t i = 0; i < entryCount; ++i) {
         // Attachment-circuit keys: VLAN domain, tag format, outer and inner VID.
         const std::uint64_t v = (i & 0x1ff) | (3u << 9) | (std::uint64_t{(i >> 9) & 0xfff} << 11) |
                                 (std::uint64_t{(i >> 21) & 0xfff} << 23);
         const SemKeyWords key{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32),
                               0, 0};
         const FapId fap(static_cast<std::uint32_t>(rng() % 8));
         const SemPayload payload{static_cast<std::uint32_t>(i << 4 | 1), i, 0};
         writer.entryIs(isemType, key, fap, payload);
         keys.push_back(key);
         map.emplace(key, std::make_pair(fap, payload));
      }
      auto region = writer.bytes();
      auto chunk = Pindle::make<Gantry::MemoryChunk>(std::move(region));
      const auto size = chunk->size();
      auto manager = ShadowLib::TableManager::TableManagerIs("VelkTunnel", chunk, 0, size);
      shadow = Pindle::make<SemShadow>("SemShadow");
      registerSemShadowTables(manager, shadow, nullptr, nullptr);
      table = shadow->table(isemType);

      lookupOrder = keys;
      std::shuffle(lookupOrder.begin(), lookupOrder.end(), rng);
      for (const auto& k : lookupOrder) lookupFap.push_back(map.at(k).first);

      // The vector holds the walk's records in the table's order.
      for (TolmShadowLib::EmTableIteratorConst it(table); !it.atEnd(); it.doInc()) {
         const auto& [fap, payload] = map.at(it.keyWords());
         Fapmask mask;
         mask.fapIdIs(fap, true);
         records.push_back({it.keyWords(), mask, payload});
      }
   }
};

const Fixture& fixture() {
   static const Fixture f;
   return f;
}

void BM_SemLookup(benchmark::State& state) {
   const Fixture& f = fixture();
   const auto reader = semShadowTableReaderFactory(f.table);
   std::size_t i = 0;
   std::uint64_t sum = 0;
   for (auto _ : state) {
      const SemKey key(f.lookupOrder[i], isemType);
      sum += reader->payload(f.lookupFap[i], key).p0;
      if (++i == f.lookupOrder.size()) i = 0;
   }
   benchmark::DoNotOptimize(sum);
   if (sum == 0) state.SkipWithError("no payload found");
}
BENCHMARK(BM_SemLookup);

void BM_UnorderedMapLookup(benchmark::State& state) {
   const Fixture& f = fixture();
   std::size_t i = 0;
   std::uint64_t sum = 0;
   for (auto _ : state) {
      const auto it = f.map.find(f.lookupOrder[i]);
      if (it != f.map.end() && it->second.first == f.lookupFap[i]) sum += it->second.second.p0;
      if (++i == f.lookupOrder.size()) i = 0;
   }
   benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_UnorderedMapLookup);

// The walk every view makes: the shared walk helper, first FAP of each entry.
void BM_SemWalk(benchmark::State& state) {
   const Fixture& f = fixture();
   for (auto _ : state) {
      std::uint64_t sum = 0;
      semWalk(f.table, {}, [&](const SemKey&, FapId, const SemPayload& p, const Fapmask&) {
         if (!SemPayload::isEq(p, SemPayload{})) sum += p.p0;
      });
      benchmark::DoNotOptimize(sum);
   }
   state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_SemWalk)->Unit(benchmark::kMillisecond);

void BM_VectorWalk(benchmark::State& state) {
   const Fixture& f = fixture();
   for (auto _ : state) {
      std::uint64_t sum = 0;
      for (const Record& r : f.records) {
         const SemKey key(r.key[0], r.key[1], 0, 0, isemType);
         benchmark::DoNotOptimize(key);
         if (!r.mask.nextFapId(FapId::null()).isNull() &&
             !SemPayload::isEq(r.payload, SemPayload{}))
            sum += r.payload.p0;
      }
      benchmark::DoNotOptimize(sum);
   }
   state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_VectorWalk)->Unit(benchmark::kMillisecond);

const bool lookupRatio = velkbench::requireRatio("sem_lookup_vs_unordered_map", "BM_SemLookup",
                                                 "BM_UnorderedMapLookup", 2.0);
const bool walkRatio =
    velkbench::requireRatio("sem_walk_vs_vector", "BM_SemWalk", "BM_VectorWalk", 2.0);

}  // namespace
