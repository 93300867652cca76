/*
 * Makes the two table shadows under the fixed names of the header, so a caller chooses just the
 * status and revision properties. No handle is kept here: whoever wants to share a table must hold
 * on to the one returned.
 */
#include "Hardware/VelkTunnel/GlemTableFactory.h"

namespace Hardware::VelkTunnel {

Velk::GlemTable::Ptr createGlemTable(const Velk::Status::PtrConst& velkStatus,
                                     const FapRevProperties::PtrConst& fapRevProperties) {
   return Pindle::make<Velk::GlemTable>(glemTableName, velkStatus, fapRevProperties);
}

Velk::PpmcTable::Ptr createPpmcTable(const Velk::Status::PtrConst& velkStatus,
                                     const FapRevProperties::PtrConst& fapRevProperties) {
   return Pindle::make<Velk::PpmcTable>(ppmcTableName, velkStatus, fapRevProperties);
}

}  // namespace Hardware::VelkTunnel
