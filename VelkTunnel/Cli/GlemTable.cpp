// populateGlemTables: the entity's copy of the GLEM table, rebuilt from the
// GLEM shadow slot by slot.

#include "Hardware/Velk/GlemTable.h"

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

void CliHelper::populateGlemTables() {
   VELK_TRACE(8, "populateGlemTables");
   glemTableDelAll();
   // Every slot is taken as it comes, empty ones included; a later slot with
   // the same key replaces an earlier one. The slot count is asked for anew
   // before every slot.
   for (std::uint32_t i = 0; glemShadow_ && i < glemShadow_->maxEntries(); ++i) {
      Velk::EmIndex index(Velk::glemTableKind, 0, i);
      index.handleInitialized();
      const Velk::EmEntry entry = glemShadow_->shadowEntryRead(index);
      const Velk::FapId fapId = Velk::GlemKey::fapId(entry.key[0]);
      const Velk::Outlif globalOutlif = Velk::GlemKey::globalOutlif(entry.key[0]);
      const Velk::Outlif localOutlif = Velk::GlemPayloadLif{entry.payload[0]}.localOutlif();
      glemShadow_->emIndexIs(Velk::EmKey{entry.key}, index);
      const Velk::EmLocalOutlif local{fapId, localOutlif};
      glemShadow_->globalOutlifIs(local, globalOutlif);
      glemTableIs(Velk::FapGlobalOutlif{globalOutlif, fapId}, local);
   }
}

}  // namespace Hardware::VelkTunnel
