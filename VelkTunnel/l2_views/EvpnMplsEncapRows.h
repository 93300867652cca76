#pragma once
// The rows of one EVPN-MPLS encapsulation entry: one per (tunnel, ESI label)
// pair of its global in-LIF in the dual-home table (Jericho2), one per tunnel
// of a Jericho tunnel-id set (bit 7 of hwTunnelId), or the entry itself.

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Hardware/VelkTunnel/SemShadow.h"
#include "Oxa/HwTunnelId.h"
#include "VelkTunnel/Cli/EvpnMplsEncapEntry.h"
#include "Zonet/MplsLabel.h"

namespace Hardware::VelkTunnel {

// Global in-LIF to its (tunnel, ESI label) pairs, ascending.
using EvpnMplsDualHomeTable =
    std::map<std::uint32_t, std::set<std::pair<Oxa::HwTunnelId, Zonet::MplsLabel>>>;

// Every entry of the ESEM global in-LIF table (key type 23), read on the
// all-FAPs id when every FAP holds it, else on its first FAP, present or
// not: an entry whose payload there is the default one gives label 0.
EvpnMplsDualHomeTable evpnMplsDualHomeTable(const SemShadow::PtrConst& shadow);

// Replaces rows with the rows of entry.
void evpnMplsEncapRows(const EvpnMplsEncapEntry& entry, const EvpnMplsDualHomeTable& dualHome,
                       std::vector<EvpnMplsEncapEntry>& rows);

}  // namespace Hardware::VelkTunnel
