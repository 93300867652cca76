// Writes a few valid chunks, made with the agent-side writers, as the fuzzer's seeds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Hardware/Velk/GlemTableWriter.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTableWriter.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"

using namespace Hardware;

namespace {

// Fills a table on FAPs 0 and 1 with entries whose bytes all equal index plus FAP id, so that
// neighbouring entries differ, as does one index on the two FAPs: entry 3 on FAP 1 is all 0x04.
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
   // The first slot names FAP 5, beyond the two FAPs that selectors 0x04 and 0x05 put in the
   // status.
   std::vector<Velk::EmEntry> slots = {Velk::glemEntry(5, 3, 11), Velk::glemEntry(1, 100, 7)};
   chunk.tableIs("glem", Velk::emTableData(slots));
   VelkTunnel::SemRegionWriter region;
   // One key held by two FAPs with different payloads, so the answer depends on the FAP asked for.
   region.entryIs(4, {0x32405, 0, 0, 0}, TolmAccel::FapId(0), {0x10, 0, 0});
   region.entryIs(4, {0x32405, 0, 0, 0}, TolmAccel::FapId(1), {0x20, 0, 0});
   // 0x1388 is 5000, one of the numbers runOperations passes to members that take a 32-bit value;
   // 9 << 10 puts the prefix in the second key word.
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
   // Gives 24 slots, four for each of six FAPs, with keys such as 202 for FAP 2 and g 2.
   for (Velk::FapId fap = 0; fap < 6; ++fap) {
      for (Velk::Outlif g = 1; g <= 4; ++g) slots.push_back(Velk::glemEntry(fap, g * 100 + fap, g));
   }
   // Repeats the key 202 that the loop gave FAP 2 with the value 2, now with 9.
   slots.push_back(Velk::glemEntry(2, 202, 9));
   chunk.tableIs("glem", Velk::emTableData(slots));
   VelkTunnel::SemRegionWriter region;
   // Both prefixes carry the same labels 1 to 3, so only the second word tells the keys apart and
   // a prefix filter has entries to skip.
   for (std::uint32_t prefix : {13u, 14u}) {
      for (std::uint32_t label = 1; label <= 3; ++label) {
         const VelkTunnel::SemKeyWords key = {label, prefix << 10, 0, 0};
         region.entryIs(6, key, TolmAccel::FapId(3), {0x100 + label, 0, 0});
         region.entryIs(6, key, TolmAccel::FapId(5), {0x200 + label, 0, 0});
      }
      region.allFapsEntryIs(6, {0x10, prefix << 10, 0, 0}, {0x300, 0, 0});
   }
   for (std::uint8_t fap = 0; fap < 6; ++fap) {
      // Each FAP holds a key of its own here: FAP 5 has 0x32405 with payload 0x15.
      region.entryIs(4, {0x32400u + fap, 0, 0, 0}, TolmAccel::FapId(fap), {0x10u + fap, 0, 0});
   }
   region.allFapsEntryIs(13, {0x1388, 9 << 10, 0, 0}, {0x1230, 0, 0});
   // 0x1389 is 0x1388 with its lowest bit flipped, the neighbour that lookupNear asks for, and is
   // held by FAP 4 alone.
   region.entryIs(13, {0x1389, 9 << 10, 0, 0}, TolmAccel::FapId(4), {0x1240, 0, 0});
   region.allFapsEntryIs(16, {1, 2, 3, 4}, {0x40, 0, 0});
   region.entryIs(16, {5, 6, 7, 8}, TolmAccel::FapId(2), {0x50, 0, 0});
   region.entryIs(21, {0x77, 0, 0, 0}, TolmAccel::FapId(1), {0x60, 0, 0});
   chunk.tableManagerRegionIs(region.bytes());
   return chunk.chunk();
}

// Both TCAMs and their actions with entries in every bank: IPv4 and IPv6 keys,
// valid and not, labels 0 and not, prefixes of every mask form and length.
std::vector<std::byte> tcamChunk() {
   // The 4 given to each writer matches the inner loop's entry count, so the two must change
   // together.
   VelkTunnel::TunnelTerminationTcamTableWriter tcam(4);
   VelkTunnel::TcamActionTableWriter actions(4);
   VelkTunnel::Ip6VrfSelectionTcamTableWriter vrf(4);
   VelkTunnel::TcamActionTableWriter vrfActions(4);
   for (std::uint8_t bank = 0; bank < 12; ++bank) {
      for (std::uint32_t i = 0; i < 4; ++i) {
         VelkTunnel::TunnelTerminationTcamEntryState e;
         e.kind = i % 2 ? VelkTunnel::TunnelTerminationTcamRecord::kindIpv6
                        : VelkTunnel::TunnelTerminationTcamRecord::kindIpv4;
         // Only index 3 is invalid, and it is an IPv6 entry; 0 and 2 are valid IPv4 entries and 1
         // a valid IPv6 one.
         e.valid = i != 3;
         // Zero in bank 0 and at index 0; the largest label, 11 * 3 = 33, fits the byte.
         e.label = static_cast<std::uint8_t>(bank * i);
         e.tos = 0xb8;
         e.source = Zonet::IpAddr(0x0a010203);
         // A contiguous mask at index 0, one with a gap at index 2 and a zero mask for the IPv6
         // entries.
         e.sourceMask = i == 0 ? 0xffffff00 : i == 2 ? 0xff00ff00 : 0;
         tcam.entryIs(bank, i, e);
         actions.actionIs(bank, i, 294912 + 3 * i);
         VelkTunnel::Ip6VrfSelectionTcamEntry x;
         x.label = static_cast<std::uint8_t>(i);
         // Gives 0, 64, 128 and 192, the last longer than an IPv6 address; a fifth index would
         // give 256 and wrap to 0 in the byte.
         x.prefixLength = static_cast<std::uint8_t>(64 * i);
         vrf.entryIs(bank, i, x);
         vrfActions.actionIs(bank, i, 0x0fff0005);
      }
   }
   VelkTunnel::ShadowChunkWriter chunk;
   chunk.tableIs("arad-tunnel-term-2-tcam", tcam.data());
   chunk.tableIs("arad-tunnel-term-1-action", actions.data());
   chunk.tableIs("ip-vrf-select-tcam", vrf.data());
   chunk.tableIs("ip-vrf-select-action", vrfActions.data());
   return chunk.chunk();
}

// VXLAN VNIs, IPv4 and IPv6 VTEPs (two low parts sharing a high part, one
// without its own), ESEM VSI entries, their in-LIFs and the ISID table.
std::vector<std::byte> vxlanChunk() {
   VelkTunnel::ShadowChunkWriter chunk;
   VelkTunnel::AradIhpLifTableWriter lifs(64);
   for (std::uint8_t bank : {1, 3}) {
      // LIF indexes 10 and 20 return in the exact-match payloads below, shifted by 21 for key type
      // 12 and by 4 for types 13 and 16, so the numbers must agree.
      lifs.lifEntryIs(VelkTunnel::VelkLifIndex(10, bank),
                      VelkTunnel::AradLifEntry(13, {0x4e25079, 0x1001, 0, 0, 0x30001}));
      lifs.lifEntryIs(VelkTunnel::VelkLifIndex(20, bank), VelkTunnel::AradLifEntry(26, {0x320}));
   }
   chunk.tableIs("arad-lif", lifs.data());
   Velk::HwTableWriter isid(4, 16);
   // Low byte first: 0x1388, or 5000, the number that the key of type 13 below also holds.
   const std::byte vni[4] = {std::byte(0x88), std::byte(0x13), {}, {}};
   isid.entryIs(Velk::systemWideFap, 3, vni);
   chunk.tableIs("arad-epni-isid", isid.data());
   VelkTunnel::SemRegionWriter region;
   region.allFapsEntryIs(12, {0x0a000001, 2 << 10, 0, 0}, {(10u << 21) | 4, 0, 0});
   region.entryIs(12, {0x0a000002, 2 << 10, 0, 0}, TolmAccel::FapId(1), {(20u << 21) | 4, 0, 0});
   region.allFapsEntryIs(13, {0x1388, 9 << 10, 0, 0}, {(20u << 4) | 1, 0, 0});
   // The high part 2001:db8:: gets the number 5, which two low parts below repeat from bit 16 of
   // their second word; the low part with 9 has no high part to match.
   region.allFapsEntryIs(15, {0, 0x0db80000, 0x2001, 0}, {(5u << 4) | 1, 0, 0});
   region.allFapsEntryIs(16, {1, 5 << 16, 0, 0}, {(10u << 4) | 1, 0, 0});
   region.entryIs(16, {2, 5 << 16, 0, 0}, TolmAccel::FapId(1), {(10u << 4) | 1, 0, 0});
   region.allFapsEntryIs(16, {3, 9 << 16, 0, 0}, {(10u << 4) | 1, 0, 0});
   region.allFapsEntryIs(22, {100 << 12, 0, 0, 0}, {(5000u << 4) | 7, 8, 0});
   // Bit 30 sets this key apart from the one above, though both carry 100 and lead to 5000.
   region.entryIs(22, {(100 << 12) | (1 << 30), 0, 0, 0}, TolmAccel::FapId(0),
                  {(5000u << 4) | 7, 0, 0});
   chunk.tableManagerRegionIs(region.bytes());
   return chunk.chunk();
}

// Writes the layout that runChunk reads: one selector byte, then the chunk. An existing file of
// the same name is replaced.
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
   // Bit 0 of the selector is the chip generation and bits 1 to 3 the FAP count, so 0x04 and 0x05
   // are the same two FAPs on Jericho and on Jericho2.
   writeSeed(dir, "jericho-full", 0x04, fullChunk());
   writeSeed(dir, "jericho2-full", 0x05, fullChunk());
   // Six FAPs in the status, as many as the chunk's entries use.
   writeSeed(dir, "jericho-walks", 0x0c, walksChunk());
   writeSeed(dir, "jericho2-walks", 0x0d, walksChunk());
   writeSeed(dir, "jericho-tcam", 0x04, tcamChunk());
   writeSeed(dir, "jericho2-tcam", 0x05, tcamChunk());
   writeSeed(dir, "jericho-vxlan", 0x04, vxlanChunk());
   writeSeed(dir, "jericho2-vxlan", 0x05, vxlanChunk());
   return 0;
}
