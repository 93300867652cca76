// Slot reads of a bound exact-match table against copying the same bytes straight
// out of the chunk: the checked reader must stay within a small factor of a raw copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/Velk/GlemTableWriter.h"
#include "Hardware/VelkTunnel/GlemTableFactory.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Ratio.h"

namespace {

// Both loops wrap at this count, so they read only slots the fixture filled; at 32 bytes a slot,
// one pass covers 512 KiB.
constexpr std::uint32_t slotCount = 16384;

struct Fixture {
   Fixture() {
      std::vector<Hardware::Velk::EmEntry> slots;
      // Every i is below 0x7ffff, so the last modulo leaves it unchanged, while the first argument
      // repeats every 128 slots.
      for (std::uint32_t i = 0; i < slotCount; ++i)
         slots.push_back(Hardware::Velk::glemEntry(i % 128, i, i % 0x7ffff));
      Hardware::VelkTunnel::ShadowChunkWriter w;
      w.tableIs("tpid", std::vector<std::byte>(64));
      auto at = w.tableIs("glem", Hardware::Velk::emTableData(slots));
      chunk = Pindle::make<Gantry::MemoryChunk>(w.chunk());
      glem = Hardware::VelkTunnel::createGlemTable(nullptr, nullptr);
      glem->chunkIs(chunk);
      glem->dataOffsetIs(w.dataOffset(at));
      // Header and a one-FAP directory precede the slots.
      slotsAt = w.dataOffset(at) + Hardware::Velk::hwTableHeaderSize + 4;
   }
   Gantry::GantryChunk::Ptr chunk;
   Hardware::Velk::GlemTable::Ptr glem;
   // Byte offset of slot 0 within the chunk, used only by the raw copy: slot 3 starts at slotsAt +
   // 96.
   std::uint64_t slotsAt;
};

// Built on the first call and shared; both benchmarks call it before their loops, which keeps
// set-up out of the timing.
Fixture& fixture() {
   static Fixture f;
   return f;
}

void BM_GlemSlotRead(benchmark::State& state) {
   auto& f = fixture();
   std::uint32_t i = 0;
   for (auto _ : state) {
      // The index is built inside the loop, so its cost counts towards the checked read.
      Hardware::Velk::EmIndex index(Hardware::Velk::glemTableKind, 0, i);
      index.handleInitialized();
      auto e = f.glem->shadowEntryRead(index);
      benchmark::DoNotOptimize(e);
      i = (i + 1) % slotCount;
   }
}
BENCHMARK(BM_GlemSlotRead);

void BM_RawSlotCopy(benchmark::State& state) {
   auto& f = fixture();
   auto bytes = f.chunk->bytes();
   std::uint32_t i = 0;
   for (auto _ : state) {
      Hardware::Velk::EmEntry e;
      // Widening i first makes the offset arithmetic 64-bit.
      std::memcpy(&e, bytes.data() + f.slotsAt + std::uint64_t{i} * 32, 32);
      benchmark::DoNotOptimize(e);
      i = (i + 1) % slotCount;
   }
}
BENCHMARK(BM_RawSlotCopy);

// The names must match the functions registered above.
static const bool r =
    velkbench::requireRatio("glem-slot-read", "BM_GlemSlotRead", "BM_RawSlotCopy", 30.0);

}  // namespace
