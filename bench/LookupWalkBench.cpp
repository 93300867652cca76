// A full walk of an exact-match table through the views' shared walk helper,
// against the vector walk of SemBench.cpp over the same kind of entries.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/SemShadowRegistration.h"
#include "Ratio.h"
#include "ShadowLib/TableManager.h"
#include "VelkTunnel/Cli/SemAccess.h"

namespace {

using namespace Hardware::VelkTunnel;
using TolmAccel::FapId;
using TolmAccel::Fapmask;

constexpr std::uint32_t entryCount = 262144;
constexpr SemKeyType isemType = 4;

// The entries of SemBench.cpp: attachment-circuit keys on one FAP each.
SemShadow::Ptr walkShadow() {
   // The fixed seed makes every run give entry i the same FAP, so walk times stay comparable
   // between runs.
   std::mt19937_64 rng(42);
   SemRegionWriter writer;
   for (std::uint32_t i = 0; i < entryCount; ++i) {
      // Spreads i over the key around a constant 3 in bits 9 and 10, so distinct i give distinct
      // keys: i = 513 gives 1 | 0x600 | 0x800 = 0xe01. With i below 2^18 the last term is 0.
      const std::uint64_t v = (i & 0x1ff) | (3u << 9) | (std::uint64_t{(i >> 9) & 0xfff} << 11) |
                              (std::uint64_t{(i >> 21) & 0xfff} << 23);
      const SemKeyWords key{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), 0,
                            0};
      writer.entryIs(isemType, key, FapId(static_cast<std::uint32_t>(rng() % 8)),
                     SemPayload{static_cast<std::uint32_t>(i << 4 | 1), i, 0});
   }
   auto chunk = Pindle::make<Gantry::MemoryChunk>(writer.bytes());
   const auto size = static_cast<std::uint32_t>(chunk->size());
   auto manager = ShadowLib::TableManager::TableManagerIs("VelkTunnel", chunk, 0, size);
   auto shadow = Pindle::make<SemShadow>("SemShadow");
   registerSemShadowTables(manager, shadow, nullptr, nullptr);
   return shadow;
}

void BM_SemWalkHelper(benchmark::State& state) {
   // Built on the first call and kept, so filling the table stays outside the timed loop.
   static const SemShadow::PtrConst shadow = walkShadow();
   for (auto _ : state) {
      std::uint64_t sum = 0;
      // Adding p0 of each entry makes the sum depend on the whole walk; without a used result the
      // compiler could drop the work.
      semWalk(shadow, isemType, {},
              [&](const SemKey&, FapId, const SemPayload& p, const Fapmask&) { sum += p.p0; });
      benchmark::DoNotOptimize(sum);
   }
   state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_SemWalkHelper)->Unit(benchmark::kMillisecond);

// The initializer makes the call at static initialization. Benchmarks are named by string, so
// renaming BM_SemWalkHelper means changing it here too.
const bool helperRatio =
    velkbench::requireRatio("sem_walk_helper_vs_vector", "BM_SemWalkHelper", "BM_VectorWalk", 2.0);

}  // namespace
