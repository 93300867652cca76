// populateGlemTables: the entity's copy of the GLEM table, rebuilt from the
// GLEM shadow slot by slot.

#include "Hardware/Velk/GlemTable.h"

#include <cstdint>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

namespace {

Velk::EmIndex glemSlot(std::uint32_t i) noexcept {
   Velk::EmIndex index(Velk::glemTableKind, 0, i);
   index.handleInitialized();
   return index;
}

// Whether the shadow holds exactly these slots.
bool holdsSlots(const Velk::GlemTable& shadow, const std::vector<Velk::EmEntry>& slots) {
   if (shadow.maxEntries() != slots.size()) return false;
   for (std::uint32_t i = 0; i < slots.size(); ++i) {
      if (shadow.shadowEntryRead(glemSlot(i)) != slots[i]) return false;
   }
   return true;
}

}  // namespace

void CliHelper::populateGlemTables() {
   VELK_TRACE(8, "populateGlemTables");
   // A rebuild from the slots it was last built from gives the same pairs in
   // the same order and records the same keys in the shadow again: the views
   // that call this before every walk need not pay for it each time.
   if (glemShadow_ && glemTableSource_ == glemShadow_ &&
       holdsSlots(*glemShadow_, glemTableSlots_)) {
      return;
   }
   glemTableDelAll();
   glemTableSlots_.clear();
   // Every slot is taken as it comes, empty ones included; a later slot with
   // the same key replaces an earlier one. The slot count is asked for anew
   // before every slot.
   for (std::uint32_t i = 0; glemShadow_ && i < glemShadow_->maxEntries(); ++i) {
      const Velk::EmIndex index = glemSlot(i);
      const Velk::EmEntry entry = glemShadow_->shadowEntryRead(index);
      glemTableSlots_.push_back(entry);
      const Velk::FapId fapId = Velk::GlemKey::fapId(entry.key[0]);
      const Velk::Outlif globalOutlif = Velk::GlemKey::globalOutlif(entry.key[0]);
      const Velk::Outlif localOutlif = Velk::GlemPayloadLif{entry.payload[0]}.localOutlif();
      glemShadow_->emIndexIs(Velk::EmKey{entry.key}, index);
      const Velk::EmLocalOutlif local{fapId, localOutlif};
      glemShadow_->globalOutlifIs(local, globalOutlif);
      glemTableIs(Velk::FapGlobalOutlif{globalOutlif, fapId}, local);
   }
   glemTableSource_ = glemShadow_;
}

}  // namespace Hardware::VelkTunnel
