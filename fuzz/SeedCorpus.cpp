// Writes a few valid chunks, made with the agent-side writers, as the fuzzer's seeds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Hardware/Velk/GlemTableWriter.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"

using namespace Hardware;

namespace {

std::vector<std::byte> genericTable(std::uint32_t entrySize, std::uint32_t entries) {
   Velk::HwTableWriter w(entrySize, entries);
   for (Velk::FapId fap : {0, 1}) {
      w.fapIs(fap);
      for (std::uint32_t i = 0; i < entries; ++i) {
         std::vector<std::byte> e(entrySize, std::byte(i + fap));
         w.entryIs(fap, i, e);
      }
   }
   return w.data();
}

std::vector<std::byte> fullChunk() {
   VelkTunnel::ShadowChunkWriter chunk;
   chunk.tableIs("arad-lif", genericTable(16, 8));
   chunk.tableIs("tpid", genericTable(4, 4));
   std::vector<Velk::EmEntry> slots = {Velk::glemEntry(5, 3, 11), Velk::glemEntry(1, 100, 7)};
   chunk.tableIs("glem", Velk::emTableData(slots));
   VelkTunnel::SemRegionWriter region;
   region.entryIs(4, {0x32405, 0, 0, 0}, TolmAccel::FapId(0), {0x10, 0, 0});
   region.entryIs(4, {0x32405, 0, 0, 0}, TolmAccel::FapId(1), {0x20, 0, 0});
   region.allFapsEntryIs(13, {0x1388, 9 << 10, 0, 0}, {0x1230, 0, 0});
   region.entryIs(15, {1, 2, 3, 4}, TolmAccel::FapId(1), {0x40, 0, 0});
   chunk.tableManagerRegionIs(region.bytes());
   return chunk.chunk();
}

void writeSeed(const std::filesystem::path& dir, const char* name, std::uint8_t selector,
               const std::vector<std::byte>& chunk) {
   std::ofstream out(dir / name, std::ios::binary);
   out.put(static_cast<char>(selector));
   out.write(reinterpret_cast<const char*>(chunk.data()),
             static_cast<std::streamsize>(chunk.size()));
}

}  // namespace

int main(int argc, char** argv) {
   if (argc != 2) {
      std::fprintf(stderr, "usage: %s <seed directory>\n", argv[0]);
      return 2;
   }
   std::filesystem::path dir(argv[1]);
   std::filesystem::create_directories(dir);
   writeSeed(dir, "header-only", 0x02, VelkTunnel::ShadowChunkWriter().chunk());
   writeSeed(dir, "jericho-full", 0x04, fullChunk());
   writeSeed(dir, "jericho2-full", 0x05, fullChunk());
   return 0;
}
