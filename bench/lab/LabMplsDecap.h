#pragma once
// The MVPN and EVPN-MPLS decapsulation views' part of the lab, as functions of
// position, so that the benchmark's hand writers decode the same rows the
// views read. spec.mplsDecapLabels labels of each of four kinds, label
// n = 4i + kind + 16 on in-LIF n of bank 3, in ISEM key type 6 with prefix 13
// and every FAP (kind 0 MVPN, 1 EVPN-MPLS Layer 2, 2 Layer 3, 3 an in-LIF of
// another type that every view skips):
//  - MVPN: in-LIF type 21, PMSI VLAN 1 + i % 4094;
//  - L2: by i % 4, a type-18 IMET and EVPN in-LIF, a type-11 EVPN and IMET
//    (orientations 1 and 2) in-LIF; VLAN 1 + i % 4094, profile i % 16, the
//    IMET destinations i + 1; the type-18 ones an inner tag (i % 4095) + 1
//    in the key;
//  - L3: a type-11 Layer-3 in-LIF on RIF i % 8192, the RIFs below 4096 with
//    a VRF "evpn-vrf-<rif>" in vrfToRifIndexMapConfig, the others without;
//    the flag i % 2.
// Key order puts the inner tags before the labels, so the walk meets the
// labels out of order.

#include <cstdint>
#include <string>

#include "Hardware/Velk/VrfToRifIndexMapConfig.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/AradLifEntry.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "LabSpec.h"

namespace velklab {

enum class MplsDecapKind : std::uint8_t { mvpn = 0, l2 = 1, l3 = 2, other = 3 };

struct MplsDecapLabel {
   std::uint32_t label = 0;
   bool bos = false;
   std::uint32_t innerTag = 0;
   std::uint32_t lif = 0;  // bank 3
   Hardware::VelkTunnel::AradLifEntry entry;
};

inline constexpr std::uint32_t mplsDecapNamedRifs = 4096;

// Label n of the lab (n below 4 x spec.mplsDecapLabels).
MplsDecapKind mplsDecapKind(std::uint32_t n);
MplsDecapLabel mplsDecapLabel(std::uint32_t n);
std::string mplsDecapVrfName(std::uint32_t rif);

void mplsDecapInLifsIs(const LabSpec& spec, Hardware::VelkTunnel::AradIhpLifTableWriter& lifs);
void mplsDecapSemEntriesIs(const LabSpec& spec, Hardware::VelkTunnel::SemRegionWriter& region);
// The named RIFs, when the lab has L3 labels.
void mplsDecapVrfsIs(const LabSpec& spec, Hardware::Velk::VrfToRifIndexMapConfig& config);

}  // namespace velklab
