#pragma once
// The VXLAN views' part of the lab, as functions of position, so that the
// benchmarks' hand writers decode the same rows the views read:
//  - VNI i: ISEM key type 13 (VNI 10000 + 3i, key prefix 9) on the type-26
//    in-LIF vniInLif(i) of bank 3 (on Jericho the payload is the VSI itself);
//  - IPv4 VTEP i: key type 12, address 10.0.0.0 + i, on the VTEP in-LIF
//    vtepInLif(i);
//  - IPv6 VTEP i: a low part (key type 16, low bits i + 1, compression id
//    i modulo the high parts) on the same in-LIF; high part c (key type 15)
//    is 2001:c::/32, compression id c;
//  - ISID VSI v: VNI v + 1, except every 16th VSI, which has none; VLANs that
//    are multiples of 32 are configured with VNI 0, the others with VLAN + 1;
//  - ESEM entry i: VSI i / 2 in VLAN domain i % 2, VNI 20000 + i, out-LIF
//    profile i % 8.
// Every exact-match entry is held by every FAP.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "LabSpec.h"

namespace velklab {

inline std::uint32_t vxlanVni(std::uint32_t i) {
   return 10000 + 3 * i;
}
inline std::uint32_t vniInLif(const LabSpec& spec, std::uint32_t i) {
   return spec.inLifsPerBank / 2 + i;
}
inline std::uint16_t vniVsi(std::uint32_t i) {
   return static_cast<std::uint16_t>(7 * i + 1);
}
inline std::uint32_t vtepInLif(const LabSpec& spec, std::uint32_t i) {
   return spec.inLifsPerBank / 8 + i;
}
inline std::uint32_t vtepIpv4(std::uint32_t i) {
   return 0x0a000000u + i;
}
inline std::uint32_t vtepCompressionId(const LabSpec& spec, std::uint32_t i) {
   return i % spec.vxlanIpv6HighParts;
}
// The VTEP in-LIF of VTEP i in both layouts: FEC, system in-LIF, profile,
// learning and orientation at their Jericho and Jericho2 places.
Hardware::VelkTunnel::AradLifEntry vtepLifEntry(std::uint32_t i);
// 0 for none.
inline std::uint32_t isidVni(std::uint32_t vsi) {
   return vsi % 16 == 0 ? 0 : vsi + 1;
}
inline bool vlanWithVni0(std::uint32_t vlan) {
   return vlan % 32 == 0;
}
inline std::uint32_t esemVni(std::uint32_t i) {
   return 20000 + i;
}

// The in-LIFs, over the generic ones at their indexes.
void vxlanInLifsIs(const LabSpec& spec, Hardware::VelkTunnel::AradIhpLifTableWriter& lifs);
void vxlanSemEntriesIs(const LabSpec& spec, Hardware::VelkTunnel::SemRegionWriter& region);
// The "arad-epni-isid" table's data; empty without ISID VSIs.
std::vector<std::byte> epniIsidTable(const LabSpec& spec);

}  // namespace velklab
