#pragma once
// Factories of the GLEM and PPMC table shadows, registered under their own names.

#include "Hardware/Velk/GlemTable.h"
#include "Hardware/Velk/PpmcTable.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"

namespace Hardware::VelkTunnel {

inline constexpr const char* glemTableName = "glem";
inline constexpr const char* ppmcTableName = "ppmc";

// A new, unbound table each call.
Velk::GlemTable::Ptr createGlemTable(const Velk::Status::PtrConst& velkStatus,
                                     const FapRevProperties::PtrConst& fapRevProperties);
Velk::PpmcTable::Ptr createPpmcTable(const Velk::Status::PtrConst& velkStatus,
                                     const FapRevProperties::PtrConst& fapRevProperties);

}  // namespace Hardware::VelkTunnel
