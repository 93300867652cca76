/*
 * Packs mappings into GLEM slots and lays a run of slots out as table data under one system-wide
 * array.
 */
#include "Hardware/Velk/GlemTableWriter.h"

#include <stdexcept>

#include "Hardware/Velk/HwTableWriter.h"

namespace Hardware::Velk {

EmEntry glemEntry(FapId fap, Outlif globalOutlif, Outlif localOutlif) {
   if (fap > GlemKey::fapIdMask || globalOutlif > GlemKey::globalOutlifMask ||
       localOutlif > GlemPayloadLif::localOutlifMask)
      throw std::out_of_range("glemEntry: field wider than its slot field");
   EmEntry e;
   // The range check keeps the fields apart: FAP 5 with global out-LIF 3 gives 5 | 3 << 7 = 0x185.
   e.key[0] = fap | globalOutlif << GlemKey::globalOutlifShift;
   e.payload[0] = GlemPayloadLif::payloadTypeLif | localOutlif << GlemPayloadLif::localOutlifShift;
   return e;
}

std::vector<std::byte> emTableData(std::span<const EmEntry> slots) {
   HwTableWriter w(emEntrySize, static_cast<std::uint32_t>(slots.size()));
   // Adds the array even when there are no slots, so the directory still names it.
   w.fapIs(systemWideFap);
   for (std::size_t i = 0; i < slots.size(); ++i)
      w.entryIs(systemWideFap, static_cast<std::uint32_t>(i), emEntryBytes(slots[i]));
   return w.data();
}

}  // namespace Hardware::Velk
