/*
 * Turns a label number into the ISEM row, in-LIF row and VRF name of the MPLS decapsulation lab.
 * mplsDecapLabel derives the label, the key fields and the in-LIF entry from the number alone, and
 * both table writers walk the same numbers through it. An ISEM payload and the in-LIF row it
 * selects therefore agree without shared state, and neither writer depends on the other having
 * run.
 */
#include "LabMplsDecap.h"

#include <algorithm>

#include "Hardware/VelkTunnel/SemKeyType.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

constexpr std::uint64_t keyPrefix = std::uint64_t{13} << 42;

// Splits the RIF over two fields: its low two bits go to bits 32 and 33, the rest from bit 37 up.
// RIF 5 sets bits 32 and 37.
std::uint64_t rifBits(std::uint32_t rif) {
   return std::uint64_t{rif & 3} << 32 | std::uint64_t{rif >> 2} << 37;
}

}  // namespace

MplsDecapKind mplsDecapKind(std::uint32_t n) {
   return static_cast<MplsDecapKind>(n % 4);
}

MplsDecapLabel mplsDecapLabel(std::uint32_t n) {
   const std::uint32_t i = n / 4;
   MplsDecapLabel l;
   l.label = 16 + n;
   l.lif = n;
   const std::uint64_t vlan = 1 + i % 4094;
   const std::uint64_t profile = i % 16;
   switch (mplsDecapKind(n)) {
      case MplsDecapKind::mvpn:
         l.bos = true;
         l.entry = AradLifEntry(21, {vlan << 2 | std::uint64_t{0x5a} << 40, 0, 0, 0, 0});
         break;
      case MplsDecapKind::l2:
         // The kind takes n % 4 and this switch i % 4, so the L2 variants repeat every 16 labels:
         // n = 1, 5, 9 and 13 reach cases 0 to 3.
         switch (i % 4) {
            case 0:  // type 18, IMET
               l.innerTag = i % 4095 + 1;
               l.entry = AradLifEntry(
                   18, {std::uint64_t{2} << 4 | vlan << 13 | std::uint64_t{i + 1} << 30, profile, 0,
                        0, 0});
               break;
            case 1:  // type 18, EVPN
               l.innerTag = i % 4095 + 1;
               l.entry = AradLifEntry(18, {vlan << 13, profile, 0, 0, 0});
               break;
            case 2:  // type 11, EVPN
               l.entry = AradLifEntry(11, {1 | profile << 7 | vlan << 19, 0, 0, 0, 0});
               break;
            default:  // type 11, IMET
               l.entry = AradLifEntry(11, {2 | profile << 7 | vlan << 19, i + 1, 0, 0, 0});
               break;
         }
         break;
      case MplsDecapKind::l3:
         l.bos = i % 2 != 0;
         l.entry = AradLifEntry(11, {std::uint64_t{1} << 49 | rifBits(i % 8192), 0, 0, 0, 0});
         break;
      case MplsDecapKind::other:
         l.entry = AradLifEntry(9, {0x3000 + i, 1, 0, 0, 0});
         break;
   }
   return l;
}

std::string mplsDecapVrfName(std::uint32_t rif) {
   return rif < mplsDecapNamedRifs ? "evpn-vrf-" + std::to_string(rif) : std::string();
}

void mplsDecapInLifsIs(const LabSpec& spec, AradIhpLifTableWriter& lifs) {
   for (std::uint32_t n = 0; n < 4 * spec.mplsDecapLabels; ++n) {
      const MplsDecapLabel l = mplsDecapLabel(n);
      lifs.lifEntryIs(VelkLifIndex(l.lif, 3), l.entry);
   }
}

void mplsDecapSemEntriesIs(const LabSpec& spec, SemRegionWriter& region) {
   if (!spec.mplsDecapLabels) return;
   region.tableIs(semKeyType::isemMplsDecap);
   for (std::uint32_t n = 0; n < 4 * spec.mplsDecapLabels; ++n) {
      const MplsDecapLabel l = mplsDecapLabel(n);
      // The label has bits 1 to 20, so 16 + n must stay below 2^20 or it runs into the inner tag.
      // The tag's 12 bits start at 21, which puts its top bit in the second key word.
      const std::uint64_t key = std::uint64_t{l.bos} | std::uint64_t{l.label} << 1 |
                                std::uint64_t{l.innerTag} << 21 | keyPrefix;
      region.allFapsEntryIs(
          semKeyType::isemMplsDecap,
          {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), 0, 0},
          SemPayload{l.lif << 4 | 1, 0, 0});
   }
}

void mplsDecapVrfsIs(const LabSpec& spec, Hardware::Velk::VrfToRifIndexMapConfig& config) {
   // L3 label i uses RIF i % 8192, so fewer labels than names leave the higher RIFs unused, and
   // those get no VRF here.
   const std::uint32_t rifs = std::min(spec.mplsDecapLabels, mplsDecapNamedRifs);
   for (std::uint32_t rif = 0; rif < rifs; ++rif)
      config.vrfToRifIndexMapIs(mplsDecapVrfName(rif), static_cast<std::uint16_t>(rif));
}

}  // namespace velklab
