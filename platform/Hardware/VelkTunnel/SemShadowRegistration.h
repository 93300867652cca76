#pragma once
// Builds the SEM shadow's tables over the table manager's region.

#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/SemShadow.h"
#include "ShadowLib/TableManager.h"

namespace Hardware::VelkTunnel {

// Replaces the shadow's tables with one table per key type listed in the
// region's directory, reading nothing but the region header and the
// directory. A region whose header is wrong or that does not fit the chunk
// gives no tables; so do null arguments. Directory records whose table lies
// outside the region are skipped; of two records for one key type the first
// counts.
void registerSemShadowTables(const ShadowLib::TableManager::Ptr& tableManager,
                             const SemShadow::Ptr& semShadow, const Velk::Status::PtrConst& status,
                             const FapRevProperties::PtrConst& fapRevProperties);

}  // namespace Hardware::VelkTunnel
