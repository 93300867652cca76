// doInit maps the chunk and reads only headers: its cost must not grow with the
// size of the tables. Same tables listed in a 1 MiB and in a 64 MiB chunk.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gantry/PosixShmManager.h"
#include "Gantry/ShmPublisher.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Ratio.h"
#include "VelkTunnel/Cli/CliHelper.h"

namespace {

using namespace Hardware;

constexpr const char* tableNames[] = {"arad-lif", "tpid", "ivec", "ivect", "arad-evec", "glem"};

// The tables fill the chunk: each gets an equal share of entries.
std::vector<std::byte> chunkOfSize(std::uint64_t size) {
   VelkTunnel::ShadowChunkWriter chunk;
   const std::uint32_t entrySize = 32;
   const std::uint64_t share = size / (std::size(tableNames) + 1);
   const auto entries = static_cast<std::uint32_t>(share / entrySize / 2);
   for (const char* name : tableNames) {
      Velk::HwTableWriter w(entrySize, entries);
      w.fapIs(0);
      w.fapIs(1);
      chunk.tableIs(name, w.data());
   }
   VelkTunnel::SemRegionWriter region;
   const auto keys = static_cast<std::uint32_t>(share / 64);
   for (std::uint32_t k = 0; k < keys; ++k)
      region.entryIs(4, {k, 0, 0, 0}, TolmAccel::FapId(0), {k << 4, 0, 0});
   chunk.tableManagerRegionIs(region.bytes());
   chunk.chunkSizeIs(size);
   return chunk.chunk();
}

struct Published {
   std::string name;
   explicit Published(std::uint64_t size)
       : name("velk-bench-doinit-" + std::to_string(size) + "-" + std::to_string(getpid())) {
      auto bytes = chunkOfSize(size);
      Gantry::shmPublish(name, bytes);
   }
   ~Published() { Gantry::shmUnlink(name); }
};

VelkTunnel::CliHelper::Ptr entityFor(const std::string& chunkName,
                                     const Velk::Status::PtrConst& status,
                                     const Velk::MdbStatus::PtrConst& mdb,
                                     const Gantry::GantryManagerBase::Ptr& gantry) {
   std::vector<void*> args(50, nullptr);
   Pindle::String name = chunkName;
   int fd = -1;
   auto parser = VelkTunnel::LabelSharing::InLifParser::inLifParser();
   args[0] = &name;
   args[1] = gantry.ptr();
   args[7] = const_cast<Velk::Status*>(status.ptr());
   args[8] = const_cast<Velk::MdbStatus*>(mdb.ptr());
   args[37] = &fd;
   args[39] = &parser;
   VelkTunnel::CliHelper* raw = nullptr;
   VelkTunnel::CliHelper::genericIfConstructFromCtorArgs(&raw, args);
   return VelkTunnel::CliHelper::Ptr::adopt(raw);
}

void BM_DoInit(benchmark::State& state) {
   const std::uint64_t size = static_cast<std::uint64_t>(state.range(0)) << 20;
   static std::map<std::uint64_t, std::unique_ptr<Published>> chunks;
   auto& published = chunks[size];
   if (!published) published = std::make_unique<Published>(size);
   auto status = Pindle::make<Velk::Status>();
   status->fapTypeIs(Velk::fapTypeJericho);
   status->fapIs(0, "Fap0");
   status->fapIs(1, "Fap1");
   auto mdb = Pindle::make<Velk::MdbStatus>();
   Gantry::GantryManagerBase::Ptr gantry = Pindle::make<Gantry::PosixShmGantryManager>();
   // Heap growth of one set-up, measured outside the timed loop (mallinfo walks the heap).
   {
      const auto before = mallinfo2().uordblks;
      auto e = entityFor(published->name, status, mdb, gantry);
      if (!e->doInit()) state.SkipWithError("doInit failed");
      const auto after = mallinfo2().uordblks;
      state.counters["heapGrowthMiB"] = (double(after) - double(before)) / (1 << 20);
   }
   for (auto _ : state) {
      auto e = entityFor(published->name, status, mdb, gantry);
      benchmark::DoNotOptimize(e->doInit());
   }
}
BENCHMARK(BM_DoInit)->Arg(1)->Arg(64)->Unit(benchmark::kMicrosecond);

const bool ratioSize =
    velkbench::requireRatio("doinit_64MiB_vs_1MiB", "BM_DoInit/64", "BM_DoInit/1", 1.5);
const bool ratioMemory =
    velkbench::requireCounter("doinit_heap_growth_MiB", "BM_DoInit/64", "heapGrowthMiB", 4.0);

}  // namespace
