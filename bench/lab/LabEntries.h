#pragma once
// The lab's entries as functions of their position, so that readers check
// what they read back without keeping a copy.

#include <cstdint>

#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/Velk/PpmcLabelSharingCliHelper.h"
#include "Hardware/VelkTunnel/AradLifBank.h"
#include "Hardware/VelkTunnel/AradLifEntry.h"
#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "LabSpec.h"
#include "TolmAccel/FapId.h"

namespace velklab {

struct SemLabEntry {
   Hardware::VelkTunnel::SemKeyWords key;
   TolmAccel::FapId fap;
   Hardware::VelkTunnel::SemPayload payload;
};

// Exact-match entry i (below spec.semEntries): an attachment-circuit key
// (VLAN domain, tag format, outer and inner VID) on one FAP, its payload
// naming in-LIF i modulo 2^17 of the attachment-circuit bank. The first are
// the sub-interfaces' single-tagged keys (LabSubIntfModel.h), the rest
// double-tagged.
SemLabEntry semEntry(const LabSpec& spec, std::uint32_t i);

// The in-LIF at an index of a bank: never the empty entry; an attachment
// circuit in bank 2.
Hardware::VelkTunnel::AradLifEntry inLifEntry(Hardware::VelkTunnel::AradLifBank bank,
                                              std::uint32_t index);

// TPID registration i (below 65,536): TPID value i under a scattered 8-bit index.
Hardware::Velk::GlobalTpidInfo tpidEntry(std::uint32_t i);

// The PPMC entry at an index of a FAP's array: always valid.
Hardware::Velk::PpmcEntry ppmcLabEntry(Hardware::Velk::FapId fap, std::uint32_t index);

}  // namespace velklab
