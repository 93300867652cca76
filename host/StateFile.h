#pragma once
// The switch's state as velk-show reads it from a state file (docs/state-file.md):
// the configuration and status objects handed to the entity, by construction
// parameter name, and the hardware-table shadows in a readable form.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemPayload.h"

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

struct ShadowState {
   std::vector<TableState> tables;
   std::vector<Hardware::VelkTunnel::SemKeyType> exactMatchTables;  // listed even when empty
   std::vector<SemEntryState> exactMatch;
   std::vector<GlemSlotState> glem;
};

struct State {
   Hardware::Velk::Status::Ptr velkSystemStatus;
   Hardware::Velk::MdbStatus::Ptr mdbStatus;
   Hardware::Velk::GlobalTpidProfileConfig::Ptr globalTpidProfileConfig;
   ShadowState shadows;

   // The object handed in as that construction parameter; null when the file has none.
   const Pindle::Node* object(std::string_view parameter) const noexcept;
};

// The objects a state file can give, by construction parameter name.
const std::vector<std::string>& stateObjectNames();

// A state file that cannot be read or is not a state: where and why.
class StateError : public std::runtime_error {
public:
   StateError(std::string file, std::string path, std::string reason);
   const std::string& path() const noexcept { return path_; }
   const std::string& reason() const noexcept { return reason_; }

private:
   std::string path_;
   std::string reason_;
};

// Reads and checks the whole file; throws StateError.
State readStateFile(const std::string& file);
// The same for text already read; `file` names it in messages.
State parseState(std::string_view text, const std::string& file);

}  // namespace velkshow
