#pragma once
// The TCAM views' part of the lab: every bank of the tunnel-termination TCAM
// granted to database 140 and every bank pair of the extended IPv6
// VRF-selection TCAM to database 175, each bank spec.tcamEntriesPerBank
// entries, all of them shown by the VRF-selection TCAM view. The entries are
// functions of their place.

#include <cstdint>

#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTable.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"

namespace velklab {

// Bank b, index i of the tunnel-termination TCAM: IPv4 keys at even indexes,
// IPv6 keys at odd ones, all valid with a label; the IPv4 source masks take
// turns: /24, 0, 255.0.255.0.
Hardware::VelkTunnel::TunnelTerminationTcamEntryState tcamLabEntry(std::uint8_t bank,
                                                                   std::uint32_t index);
// Its action: the Jericho2 in-LIF number of in-LIF bank * 4096 + index.
std::uint32_t tcamLabAction(std::uint8_t bank, std::uint32_t index);
// The key at an even bank of the extended TCAM: source 2001:db8:0:<bank + 1>::<index + 1>/64.
Hardware::VelkTunnel::Ip6VrfSelectionTcamEntry vrfLabEntry(std::uint16_t bank, std::uint32_t index);
// Its action at the odd bank: TE VRF 4095 (none) at every fifth index.
std::uint32_t vrfLabAction(std::uint16_t bank, std::uint32_t index);

}  // namespace velklab
