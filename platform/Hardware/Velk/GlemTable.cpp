/*
 * Keeps a map from a FAP's local out-LIF to its global one; a lookup without a record gives
 * nullopt.
 */
#include "Hardware/Velk/GlemTable.h"

namespace Hardware::Velk {

void GlemTable::globalOutlifIs(const EmLocalOutlif& local, Outlif global) {
   globalOutlif_.insertOrAssign(local, global);
}

std::optional<Outlif> GlemTable::globalOutlif(const EmLocalOutlif& local) const {
   const Outlif* g = globalOutlif_.get(local);
   return g ? std::optional<Outlif>(*g) : std::nullopt;
}

}  // namespace Hardware::Velk
