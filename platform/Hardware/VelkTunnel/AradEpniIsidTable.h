#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

   // maxEntries() and isidEntry(vsi) from one look at the table: for the walk
   // over every VSI, which asks for the size again before each one.
   struct SizeAndEntry {
      std::uint32_t maxEntries = 0;
      std::uint32_t vni = 0;
      friend bool operator==(const SizeAndEntry&, const SizeAndEntry&) = default;
   };
   SizeAndEntry sizeAndIsidEntry(std::uint32_t vsi) const noexcept {
      const Velk::HwEntryArray array = entryArray(Velk::systemWideFap);
      // Without the system-wide array no VSI has a VNI, but the table may
      // still have a size from its other arrays.
      if (array.entries == 0) return {maxEntries(), 0};
      std::array<std::byte, 4> raw;
      array.read(vsi, raw);
      std::uint32_t vni;
      std::memcpy(&vni, raw.data(), sizeof vni);
      return {array.entries, vni};
   }
};

}  // namespace Hardware::VelkTunnel
