#pragma once
// The GRE tunnel-termination view's part of the lab, as functions of position,
// so that the benchmark's hand writer formats the rows the view decodes. On a
// Jericho2 lab, spec.greEntriesPerBank GRE entries in each of the 12 banks of
// the tunnel-termination TCAM, all granted to database 70; entry k is
// bank * greEntriesPerBank + index:
//  - source 10.<bank>.<index / 256>.<index % 256>, destination 172.16.0.0 + k,
//    underlay VRF id that of VRF k % greVrfs;
//  - action: the exact-match number of in-LIF k of bank 3, above three LIF
//    bases of revision 3 (the lab's status has no revision-5 capability);
//  - in-LIF k of bank 3: RIF greLabRif(k) at bits 3 to 14 of dword0, other
//    bits of the word set, data greLabData(k) in the low 57 bits of dword2.
// VRF j (below greVrfs, at most 4,096): name "gre-vrf-<j>", VRF id 100 + j,
// RIF j, in the route status and the RIF configuration in ascending j.

#include <cstdint>
#include <string>

#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"
#include "LabSpec.h"

namespace velklab {

inline std::uint32_t greLabEntries(const LabSpec& spec) {
   return 12 * spec.greEntriesPerBank;
}
inline std::uint32_t greLabIndex(const LabSpec& spec, std::uint8_t bank, std::uint32_t index) {
   return bank * spec.greEntriesPerBank + index;
}

std::string greVrfName(std::uint32_t vrf);
inline std::uint32_t greVrfId(std::uint32_t vrf) {
   return 100 + vrf;
}

Hardware::VelkTunnel::TunnelTerminationTcamEntryState greLabEntry(const LabSpec& spec,
                                                                  std::uint8_t bank,
                                                                  std::uint32_t index);
std::uint32_t greLabAction(std::uint32_t k);
inline std::uint16_t greLabRif(const LabSpec& spec, std::uint32_t k) {
   return static_cast<std::uint16_t>((7 * k + 3) % spec.greVrfs);
}
// Up to 57 bits.
std::uint64_t greLabData(std::uint32_t k);
Hardware::VelkTunnel::AradLifEntry greLabInLif(const LabSpec& spec, std::uint32_t k);

// Bank 3's in-LIFs 0 to greLabEntries - 1 (the in-LIF table must hold them).
void greInLifsIs(const LabSpec& spec, Hardware::VelkTunnel::AradIhpLifTableWriter& lifs);
// The TCAM and its actions. Throws std::invalid_argument on a lab that is not
// Jericho2 or has VRF-selection TCAM entries too.
void layOutGreTcam(const LabSpec& spec, Hardware::VelkTunnel::ShadowChunkWriter& chunk);

}  // namespace velklab
