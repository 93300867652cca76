// doInit maps the chunk and reads only headers: its cost must not grow with
// the size of the tables, nor its memory with the chunk's. On both chip types,
// the same tables listed in Jericho2's largest chunk (224 MiB) and in 1 MiB.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Gantry/PosixShmManager.h"
#include "Gantry/ShmPublisher.h"
#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/ChunkSize.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Ratio.h"
#include "VelkTunnel/Cli/CliHelper.h"

namespace velkbench {

namespace {

using namespace Hardware;

constexpr std::uint64_t MiB = 1 << 20;
// The MDB system profile of Jericho2's largest chunk.
constexpr Velk::MdbSystemProfile largestProfile = 3;

// The tables each chip type registers and a chunk binds.
std::vector<std::string> tableNames(Velk::FapType type) {
   std::vector<std::string> names{"arad-lif", "tpid", "ivec", "ivect", "arad-evec", "glem"};
   if (type == Velk::fapTypeJericho2) {
      names.insert(names.end(), {"j2-eedb-ac", "ppmc"});
   } else {
      names.push_back("arad-eedb-ac");
   }
   return names;
}

// The tables and the exact-match region fill the chunk in equal shares.
std::vector<std::byte> chunkOfSize(Velk::FapType type, std::uint64_t size) {
   VelkTunnel::ShadowChunkWriter chunk;
   const auto names = tableNames(type);
   const std::uint32_t entrySize = 32;
   const std::uint64_t share = size / (names.size() + 1);
   const auto entries = static_cast<std::uint32_t>(share / entrySize / 2);
   for (const std::string& name : names) {
      Velk::HwTableWriter w(entrySize, entries);
      w.fapIs(0);
      w.fapIs(1);
      chunk.tableIs(name, w.data());
   }
   VelkTunnel::SemRegionWriter region;
   const auto keys = static_cast<std::uint32_t>(share / 64);
   for (std::uint32_t k = 0; k < keys; ++k)
      region.entryIs(4, {k, 0, 0, 0}, TolmAccel::FapId(0), {k << 4 | 1, 0, 0});
   chunk.tableManagerRegionIs(region.bytes());
   chunk.chunkSizeIs(size);
   return chunk.chunk();
}

// A chunk published for one chip type and size, removed at exit.
struct Published {
   Velk::FapType type;
   std::string name;
   Published(Velk::FapType t, std::uint64_t size)
       : type(t),
         name("velk-bench-doinit-" + std::to_string(t) + "-" + std::to_string(size) + "-" +
              std::to_string(getpid())) {
      if (!Gantry::shmPublish(name, chunkOfSize(type, size)))
         throw std::runtime_error("cannot publish /" + name);
   }
   ~Published() { Gantry::shmUnlink(name); }
   Published(const Published&) = delete;
   Published& operator=(const Published&) = delete;
};

const Published& published(Velk::FapType type, std::uint64_t size) {
   static std::map<std::pair<Velk::FapType, std::uint64_t>, std::unique_ptr<Published>> chunks;
   auto& p = chunks[{type, size}];
   if (!p) p = std::make_unique<Published>(type, size);
   return *p;
}

VelkTunnel::CliHelper::Ptr entityFor(const Published& chunk) {
   auto status = Pindle::make<Velk::Status>();
   status->fapTypeIs(chunk.type);
   status->fapIs(0, "Fap0");
   status->fapIs(1, "Fap1");
   auto mdb = Pindle::make<Velk::MdbStatus>();
   mdb->mdbSystemProfileIs(largestProfile);
   Gantry::GantryManagerBase::Ptr gantry = Pindle::make<Gantry::PosixShmGantryManager>();
   std::vector<void*> args(50, nullptr);
   Pindle::String name = chunk.name;
   int fd = -1;
   auto parser = VelkTunnel::LabelSharing::InLifParser::inLifParser();
   args[0] = &name;
   args[1] = gantry.ptr();
   args[7] = status.ptr();
   args[8] = mdb.ptr();
   args[37] = &fd;
   args[39] = &parser;
   VelkTunnel::CliHelper* raw = nullptr;
   VelkTunnel::CliHelper::genericIfConstructFromCtorArgs(&raw, args);
   return VelkTunnel::CliHelper::Ptr::adopt(raw);
}

// What one set-up gives: doInit's answer, the listed tables bound to the
// chunk and the exact-match tables found.
struct InitResult {
   bool ok = false;
   std::size_t bound = 0;
   std::size_t semTables = 0;
   friend bool operator==(const InitResult&, const InitResult&) = default;
};

InitResult initResult(const VelkTunnel::CliHelper::Ptr& e, bool ok, Velk::FapType type) {
   InitResult r{ok, 0, 0};
   if (!ok) return r;
   for (const std::string& name : tableNames(type)) {
      const auto table = Pindle::dynamicCast<Velk::HwTableBase>(e->hwShadow()->table(name));
      if (table && table->chunk() && table->chunk() == e->gantryChunk()) ++r.bound;
   }
   r.semTables = e->semShadow() ? e->semShadow()->tables().size() : 0;
   return r;
}

InitResult doInitOn(Velk::FapType type, std::uint64_t size) {
   const auto e = entityFor(published(type, size));
   const bool ok = e->doInit();
   return initResult(e, ok, type);
}

Check initCheck(Velk::FapType type, std::uint64_t size) {
   return [=]() -> std::string {
      const InitResult large = doInitOn(type, size), small = doInitOn(type, MiB);
      if (!large.ok || !small.ok) return "doInit failed";
      if (large.bound != tableNames(type).size() || !(large == small)) return "tables left unbound";
      if (large.semTables != 1) return "no exact-match table";
      return {};
   };
}

std::uint64_t rssBytes() {
   long pages = 0, resident = 0;
   if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
      std::fclose(f);
   }
   return static_cast<std::uint64_t>(resident) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// Resident pages plus the heap in use, small blocks and mapped large ones
// alike: an untouched large block is not resident but counts.
double memoryBytes() {
   const struct mallinfo2 m = mallinfo2();
   return double(rssBytes()) + double(m.uordblks) + double(m.hblkhd);
}

// The memory one set-up holds while its entity lives.
double initMemoryMiB(Velk::FapType type, std::uint64_t size) {
   const Published& chunk = published(type, size);
   const double before = memoryBytes();
   const auto e = entityFor(chunk);
   if (!e->doInit()) throw std::runtime_error("doInit failed");
   return (memoryBytes() - before) / double(MiB);
}

std::uint64_t jericho2LargestChunk() {
   auto status = Pindle::make<Velk::Status>();
   status->fapTypeIs(Velk::fapTypeJericho2);
   auto size = VelkTunnel::fixedSizeChunkFactory(status, largestProfile);
   size->initialize(Gantry::PlatformType::hardware);
   return size->size();
}
const std::uint64_t largest = jericho2LargestChunk();

const bool jericho = requireRatio(
    "doinit_jericho_224MiB_vs_1MiB", [] { return doInitOn(Velk::fapTypeJericho, largest); },
    [] { return doInitOn(Velk::fapTypeJericho, MiB); }, initCheck(Velk::fapTypeJericho, largest),
    1.5);
const bool jericho2 = requireRatio(
    "doinit_jericho2_224MiB_vs_1MiB", [] { return doInitOn(Velk::fapTypeJericho2, largest); },
    [] { return doInitOn(Velk::fapTypeJericho2, MiB); }, initCheck(Velk::fapTypeJericho2, largest),
    1.5);
const bool jerichoMemory = requireFigure(
    "doinit_jericho_224MiB_memory_MiB", [] { return initMemoryMiB(Velk::fapTypeJericho, largest); },
    4.0);
const bool jericho2Memory = requireFigure(
    "doinit_jericho2_224MiB_memory_MiB",
    [] { return initMemoryMiB(Velk::fapTypeJericho2, largest); }, 4.0);

}  // namespace

}  // namespace velkbench
