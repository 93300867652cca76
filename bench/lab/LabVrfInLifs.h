#pragma once
// The VRF-selection in-LIF view's part of the lab, as functions of position:
// spec.vrfSelectionInLifs in-LIFs of the VRF-selection types at evenly spaced
// indexes of bank 3 (every index when they fill the bank), and decoys of
// neighbouring types the view must skip at the others.

#include <cstdint>

#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/AradLifEntry.h"
#include "LabSpec.h"

namespace velklab {

inline constexpr std::uint32_t vrfInLifBank = 3;

// Whether in-LIF index of bank 3 holds a VRF-selection entry.
bool vrfInLifKept(const LabSpec& spec, std::uint32_t index);
// The entry at the index: a VRF-selection type (20, 28, 30, 31 in turn) with
// some VRFs 0xffff (none) when kept, else a decoy (type 21, 29 or 32).
Hardware::VelkTunnel::AradLifEntry vrfInLifEntry(const LabSpec& spec, std::uint32_t index);

// Writes bank 3's first spec.inLifsPerBank entries when the lab has VRF-selection in-LIFs.
void vrfInLifsIs(const LabSpec& spec, Hardware::VelkTunnel::AradIhpLifTableWriter& lifs);

}  // namespace velklab
