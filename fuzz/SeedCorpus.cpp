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
   chunk.tableIs("ppmc", genericTable(16, 8));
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

// Exact-match tables whose walks and lookups have work on every FAP form and
// prefix filter: entries on several FAPs, entries held by every FAP, keys of
// two prefixes in one table and four-word keys; a GLEM table with slots on
// several FAPs, one key given twice.
std::vector<std::byte> walksChunk() {
   VelkTunnel::ShadowChunkWriter chunk;
   std::vector<Velk::EmEntry> slots;
   for (Velk::FapId fap = 0; fap < 6; ++fap) {
      for (Velk::Outlif g = 1; g <= 4; ++g) slots.push_back(Velk::glemEntry(fap, g * 100 + fap, g));
   }
   slots.push_back(Velk::glemEntry(2, 202, 9));
   chunk.tableIs("glem", Velk::emTableData(slots));
   VelkTunnel::SemRegionWriter region;
   for (std::uint32_t prefix : {13u, 14u}) {
      for (std::uint32_t label = 1; label <= 3; ++label) {
         const VelkTunnel::SemKeyWords key = {label, prefix << 10, 0, 0};
         region.entryIs(6, key, TolmAccel::FapId(3), {0x100 + label, 0, 0});
         region.entryIs(6, key, TolmAccel::FapId(5), {0x200 + label, 0, 0});
      }
      region.allFapsEntryIs(6, {0x10, prefix << 10, 0, 0}, {0x300, 0, 0});
   }
   for (std::uint8_t fap = 0; fap < 6; ++fap) {
      region.entryIs(4, {0x32400u + fap, 0, 0, 0}, TolmAccel::FapId(fap), {0x10u + fap, 0, 0});
   }
   region.allFapsEntryIs(13, {0x1388, 9 << 10, 0, 0}, {0x1230, 0, 0});
   region.entryIs(13, {0x1389, 9 << 10, 0, 0}, TolmAccel::FapId(4), {0x1240, 0, 0});
   region.allFapsEntryIs(16, {1, 2, 3, 4}, {0x40, 0, 0});
   region.entryIs(16, {5, 6, 7, 8}, TolmAccel::FapId(2), {0x50, 0, 0});
   region.entryIs(21, {0x77, 0, 0, 0}, TolmAccel::FapId(1), {0x60, 0, 0});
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
   // Six FAPs in the status, as many as the chunk's entries use.
   writeSeed(dir, "jericho-walks", 0x0c, walksChunk());
   writeSeed(dir, "jericho2-walks", 0x0d, walksChunk());
   return 0;
}
