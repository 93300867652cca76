#pragma once
// The state file's "shadows": the hardware-table shadows in a readable form,
// which velk-show lays out as the tunnel agent's chunk. Not an object handed
// to the entity: the entity reaches them through the chunk it is named after.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Hardware/Velk/PpmcLabelSharingCliHelper.h"
#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/AradLifEntry.h"
#include "Hardware/VelkTunnel/EedbAcFormat.h"
#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "Hardware/VelkTunnel/VelkLifIndex.h"
#include "state/JsonNode.h"
#include "state/TcamShadows.h"

namespace velkshow {

struct TableEntryState {
   std::uint32_t index = 0;
   std::vector<std::byte> bytes;
};

struct TableFapState {
   Hardware::Velk::FapId fap = 0;
   std::vector<TableEntryState> entries;
};

// One named table in the generic layout.
struct TableState {
   std::string name;
   std::uint32_t entrySize = 0;
   std::uint32_t entriesPerFap = 0;
   std::vector<TableFapState> faps;
};

// One exact-match entry: the same payload on every FAP listed, or on all FAPs.
struct SemEntryState {
   Hardware::VelkTunnel::SemKeyType keyType = 0;
   Hardware::VelkTunnel::SemKeyWords key{};
   bool allFaps = false;
   std::vector<std::uint8_t> faps;
   Hardware::VelkTunnel::SemPayload payload;
};

struct GlemSlotState {
   Hardware::Velk::FapId fap = 0;
   std::uint32_t globalOutlif = 0;
   std::uint32_t localOutlif = 0;
};

// One in-LIF entry of the "arad-lif" table.
struct AradLifState {
   Hardware::VelkTunnel::VelkLifIndex lif;
   Hardware::VelkTunnel::AradLifEntry entry;
};

// The "arad-lif" table, laid out with the agent's in-LIF table writer.
struct AradLifTableState {
   std::uint32_t entriesPerBank = 0;
   std::vector<AradLifState> entries;
};

// One attachment circuit of the EEDB AC table: its three words.
struct EedbAcState {
   Hardware::Velk::FapId fap = 0;
   std::uint32_t outAcIndex = 0;
   Hardware::VelkTunnel::EedbAcFormat format;
};

// The EEDB AC table under the name the chip's library reads ("arad-eedb-ac"
// on Jericho, "j2-eedb-ac" on Jericho2).
struct EedbAcTableState {
   std::string name;
   std::uint32_t entriesPerFap = 0;
   std::vector<EedbAcState> entries;
};

// The "ppmc" table: typed entries per FAP, by index, laid out with the agent's
// PPMC table writer.
struct PpmcEntryState {
   std::uint32_t index = 0;
   Hardware::Velk::PpmcEntry entry;
};

struct PpmcFapState {
   Hardware::Velk::FapId fap = 0;
   std::vector<PpmcEntryState> entries;
};

struct PpmcTableState {
   std::uint32_t entriesPerFap = 0;
   std::vector<PpmcFapState> faps;
};

struct ShadowState {
   std::vector<TableState> tables;
   std::optional<AradLifTableState> aradLif;
   std::optional<EedbAcTableState> eedbAc;
   std::optional<PpmcTableState> ppmc;
   std::vector<Hardware::VelkTunnel::SemKeyType> exactMatchTables;  // listed even when empty
   std::vector<SemEntryState> exactMatch;
   std::vector<GlemSlotState> glem;
   TcamShadowState tcam;
};

ShadowState readShadows(const JsonNode& node);

}  // namespace velkshow
