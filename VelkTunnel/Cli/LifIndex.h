#pragma once
// Software in-LIF indexes of the LIF numbers found in exact-match results and
// tunnel-termination TCAM actions.

#include <cstdint>

#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/AradLifBank.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/VelkLifIndex.h"

namespace Hardware::VelkTunnel {

// The software LIF index, in bank, of a LIF number from an exact-match result
// or a TCAM action. Jericho: (2 x index + 2) / 3 for a bank in the extended
// numbering, else index. Jericho2: (index - offset) / 3, the offset being the
// bank's isemOffset. Outside that domain (another FAP type, a Jericho2 index
// below the offset) the invalid index VelkLifIndex::null, with a level-0 trace.
std::uint32_t isemToSwLifIndex(AradLifBank bank, std::uint32_t index, Velk::FapType fapType,
                               const FapRevProperties::PtrConst& fapRevProperties);

// The major revision whose Jericho properties number the TCAM actions: 5 when
// the system status holds capability 5, else 3 (also without a status); its
// properties are null when fapRevProperties has none for it.
struct TcamActionRevision {
   Velk::FapRevMajor major = 3;
   const FapRevProperties::Gen3Properties* properties = nullptr;
};
TcamActionRevision tcamActionRevision(const Velk::Status* status,
                                      const FapRevProperties::PtrConst& fapRevProperties);

// The LIF of a tunnel-termination TCAM action value, in bank 3, for the
// system FAP type. Jericho2: (action - offset) / 3, an in-LIF index whose entry
// the views read; a result above the null index raises the range exception.
// Jericho: the action less three LIF bases of the revision of
// tcamActionRevision, through isemToSwLifIndex; the number may lie above the
// null index and names no in-LIF the views read. An action below the offset or
// the bases, a revision without properties or another FAP type gives the null
// number and the invalid index, with a level-0 trace.
struct TcamActionLif {
   std::uint32_t lif = VelkLifIndex::null;        // what a row shows
   VelkLifIndex inLif = VelkLifIndex::invalid();  // Jericho2's in-LIF; else invalid
   friend bool operator==(const TcamActionLif&, const TcamActionLif&) = default;
};
TcamActionLif tcamActionLifIndex(std::uint32_t action, Velk::FapType fapType,
                                 const FapRevProperties::PtrConst& fapRevProperties,
                                 const Velk::Status* status = nullptr);

}  // namespace Hardware::VelkTunnel
