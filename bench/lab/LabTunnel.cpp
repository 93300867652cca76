/*
 * Fills a lab's in-LIF table, exact-match region and tunnel termination TCAM with entries computed
 * from their positions alone. The writers share no state; they agree because they take in-LIF
 * numbers from the same inline functions, so each TCAM action names an in-LIF that tunnelInLifsIs
 * gives a termination entry.
 */
#include "LabTunnel.h"

#include <stdexcept>

#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

constexpr std::uint8_t bankCount = 12;
// Jericho2 in-LIF numbers of in-LIF bank 3 start at 3 x 3 x 0x8000.
constexpr std::uint32_t j2Offset = 3 * 3 * 0x8000;
constexpr std::uint32_t groupPrefix = 1u << 10;  // key bits 42 to 49 in w1

// Puts the in-LIF above a low nibble of 1: in-LIF 5 gives 0x51.
SemPayload basic(std::uint32_t lif) {
   return {(lif << 4) | 1, 0, 0};
}

AradLifEntry terminationLif(std::uint32_t lif) {
   return AradLifEntry(23, {std::uint64_t{decapVrf(lif)} << 43});
}

}  // namespace

// n sets the address, while index, the slot within the bank, sets the family. With 3 entries per
// bank, slot 0 of bank 1 is n = 3 and still IPv4.
TunnelTerminationTcamEntryState decapTcamEntry(std::uint32_t n, std::uint32_t index) {
   TunnelTerminationTcamEntryState e;
   e.valid = true;
   if (decapTcamIsV4(index)) {
      e.kind = TunnelTerminationTcamRecord::kindIpv4;
      e.destination = Zonet::IpAddr(0xc6000000u + n);
      e.destinationMask = 0xffffff00;
   } else {
      e.kind = TunnelTerminationTcamRecord::kindIpv6;
      e.destination6 = Zonet::Ip6Addr::fromWords(0xff0e0000u, 0, 0, n);
      e.prefixLength = 128;
   }
   return e;
}

// Entry 0 has in-LIF 16384, so its action is 294912 + 3 x 16384 = 344064.
std::uint32_t decapTcamAction(std::uint32_t n) {
   return j2Offset + 3 * tcamLif(n);
}

void tunnelInLifsIs(const LabSpec& spec, AradIhpLifTableWriter& lifs) {
   for (std::uint32_t i = 0; i < spec.decapGroups; ++i)
      lifs.lifEntryIs(VelkLifIndex(i, 3), terminationLif(i));
   // If the groups ran past in-LIF 16384 the two loops would overlap, but both would write the
   // same entry there, since it depends on the in-LIF number alone.
   for (std::uint32_t n = 0; n < bankCount * spec.decapTcamEntriesPerBank; ++n)
      lifs.lifEntryIs(VelkLifIndex(tcamLif(n), 3), terminationLif(tcamLif(n)));
}

void tunnelSemEntriesIs(const LabSpec& spec, SemRegionWriter& region) {
   for (std::uint32_t i = 0; i < spec.mrouteEntries; ++i) {
      region.allFapsEntryIs(semKeyType::isemVxlanMcastSgi,
                            {mrouteSource(i), mrouteGroup(i), 0x5000 | mrouteVlan(i), 0},
                            basic(mrouteLif(i)));
   }
   for (std::uint32_t i = 0; i < spec.decapGroups; ++i) {
      const SemKeyWords key{decapGroupAddress(i), groupPrefix, 0, 0};
      // Group 16 goes in both tables, with in-LIF 17 then 16; group 2 only in the first, group 3
      // only in the second.
      const bool both = i % 16 == 0;
      if (i % 2 == 0) region.allFapsEntryIs(semKeyType::isemTunnel, key, basic(both ? i + 1 : i));
      if (i % 2 || both) region.allFapsEntryIs(semKeyType::isemTunnelAlt, key, basic(i));
   }
}

void layOutTunnelTcam(const LabSpec& spec, ShadowChunkWriter& chunk) {
   const std::uint32_t perBank = spec.decapTcamEntriesPerBank;
   // Returns ahead of the conflict check, so a spec with VRF-selection entries alone passes and
   // the chunk gets neither table.
   if (!perBank) return;
   if (spec.tcamEntriesPerBank)
      throw std::invalid_argument(
          "the decapsulation TCAM entries and the VRF-selection ones fill "
          "the same TCAM");
   TunnelTerminationTcamTableWriter tcam(perBank);
   TcamActionTableWriter actions(perBank);
   for (std::uint8_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t j = 0; j < perBank; ++j) {
         const std::uint32_t n = bank * perBank + j;
         tcam.entryIs(bank, j, decapTcamEntry(n, j));
         actions.actionIs(bank, j, decapTcamAction(n));
      }
   }
   chunk.tableIs("arad-tunnel-term-2-tcam", tcam.data());
   chunk.tableIs("arad-tunnel-term-1-action", actions.data());
}

}  // namespace velklab
