#pragma once
// The TCAM shadows of the state file's "shadows": the tunnel-termination TCAM
// and the extended IPv6 VRF-selection TCAM, each with its action table, in a
// readable form that velk-show lays out with the agent-side writers.

#include <cstdint>
#include <optional>
#include <vector>

#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTable.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"
#include "state/JsonNode.h"

namespace velkshow {

template <class Entry>
struct TcamTableState {
   std::uint32_t entriesPerBank = 0;
   std::vector<std::uint16_t> banks;  // laid out even when no entry is given
   struct At {
      std::uint16_t bank = 0;
      std::uint32_t index = 0;
      Entry entry;
   };
   std::vector<At> entries;
};

// A tunnel-termination action: its value, its VXLAN-termination flag, and the
// kind and DIP index type that the SRv6 endpoint entries read (0 when not given).
struct TermAction {
   std::uint32_t action = 0;
   bool vxlan = false;
   std::uint8_t kind = 0;
   std::uint8_t dipIndexType = 0;
};

struct TcamShadowState {
   std::optional<TcamTableState<Hardware::VelkTunnel::TunnelTerminationTcamEntryState>>
       tunnelTerminationTcam;
   std::optional<TcamTableState<TermAction>> tunnelTerminationAction;
   std::optional<TcamTableState<Hardware::VelkTunnel::Ip6VrfSelectionTcamEntry>>
       ip6VrfSelectionTcam;
   std::optional<TcamTableState<std::uint32_t>> ip6VrfSelectionAction;
};

// The keys of "shadows" that readTcamShadows reads.
inline constexpr const char* tcamShadowKeys[] = {"tunnelTerminationTcam", "tunnelTerminationAction",
                                                 "ip6VrfSelectionTcam", "ip6VrfSelectionAction"};
// The table names they are laid out under, in the same order.
inline constexpr const char* tcamShadowTableNames[] = {
    "arad-tunnel-term-2-tcam", "arad-tunnel-term-1-action", "ip-vrf-select-tcam",
    "ip-vrf-select-action"};

TcamShadowState readTcamShadows(const JsonNode& shadows);
void layOutTcamShadows(const TcamShadowState& state,
                       Hardware::VelkTunnel::ShadowChunkWriter& chunk);

}  // namespace velkshow
