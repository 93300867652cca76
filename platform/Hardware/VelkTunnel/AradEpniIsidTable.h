#pragma once
#include <cstdint>

#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The EPNI ISID table shadow ("arad-epni-isid"): the VNI of each VSI, one
// 32-bit entry per VSI in the one array of a table that is the same on every
// FAP (the generic layout, HwTableBase.h).
class AradEpniIsidTable : public RevisionedTable {
   PINDLE_HANDLES(AradEpniIsidTable)

   using RevisionedTable::RevisionedTable;

   // The VNI of the VSI; 0 (none) at or past maxEntries(), without the
   // system-wide array, or for an unbound or malformed table.
   std::uint32_t isidEntry(std::uint32_t vsi) const noexcept {
      return entryWords<1>(Velk::systemWideFap, vsi)[0];
   }
};

}  // namespace Hardware::VelkTunnel
