#pragma once
// The underlay multicast and decapsulation views' part of the lab, as
// functions of position, so that the benchmarks' hand writers decode the same
// rows the views read (every exact-match entry held by every FAP):
//  - route i: key type 17, source 10.0.0.0 + i, group 239.0.0.0 + 7i (low 24
//    bits), VLAN 1 + i % 4094 under higher key bits, on in-LIF mrouteLif(i);
//  - group i: destination 100.0.0.0 + i, key prefix 1, in the table of key
//    type 1 (even i) or 3 (odd i); every 16th group also in the other table,
//    key type 1 then naming in-LIF i + 1, which type 3's in-LIF i overrides;
//    in-LIF i of bank 3 a tunnel termination into VRF decapVrf(i);
//  - TCAM entry (b, j), n = b x entries per bank + j, every bank granted to
//    database 140, label 0: at even j the IPv4 destination 198.0.0.0 + n, /24;
//    at odd j the IPv6 multicast destination ff0e::n, /128; its action the
//    Jericho2 number of in-LIF tcamLif(n), a termination into decapVrf too.
// Not together with tcamEntriesPerBank: both fill the same TCAM.

#include <cstdint>

#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"
#include "LabSpec.h"

namespace velklab {

inline std::uint32_t mrouteSource(std::uint32_t i) {
   return 0x0a000000u + i;
}
inline std::uint32_t mrouteGroup(std::uint32_t i) {
   return 0xef000000u | ((7 * i) & 0xffffff);
}
inline std::uint32_t mrouteVlan(std::uint32_t i) {
   return 1 + i % 4094;
}
inline std::uint32_t mrouteLif(std::uint32_t i) {
   return (3 * i) & 0x1ffff;
}
inline std::uint32_t decapGroupAddress(std::uint32_t i) {
   return 0x64000000u + i;
}
inline std::uint32_t decapVrf(std::uint32_t lif) {
   return 1 + lif % 4096;
}
// TCAM in-LIFs follow the groups' in-LIFs.
inline std::uint32_t tcamLif(std::uint32_t n) {
   return 16384 + n;
}
inline bool decapTcamIsV4(std::uint32_t index) {
   return index % 2 == 0;
}
Hardware::VelkTunnel::TunnelTerminationTcamEntryState decapTcamEntry(std::uint32_t n,
                                                                     std::uint32_t index);
std::uint32_t decapTcamAction(std::uint32_t n);

// The termination in-LIFs of bank 3 (needs inLifsPerBank above tcamLif of
// the last TCAM entry), the exact-match entries, the TCAM and its actions.
void tunnelInLifsIs(const LabSpec& spec, Hardware::VelkTunnel::AradIhpLifTableWriter& lifs);
void tunnelSemEntriesIs(const LabSpec& spec, Hardware::VelkTunnel::SemRegionWriter& region);
void layOutTunnelTcam(const LabSpec& spec, Hardware::VelkTunnel::ShadowChunkWriter& chunk);

}  // namespace velklab
