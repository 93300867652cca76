#pragma once
// The FAPs of the system and of a command's FAP filter.

#include "Hardware/Velk/Status.h"
#include "TolmAccel/Fapmask.h"

namespace Hardware::VelkTunnel {

// Every FAP of the status (empty without a status). A FAP id above 128 raises
// the TolmAccel::FapId range exception.
TolmAccel::Fapmask allFapsOnSystem(Velk::Status::PtrConst status);

// The FAPs to show: all of the system's with the empty filter, else those of
// the system that are also in the filter.
TolmAccel::Fapmask validFaps(Velk::Status::PtrConst status, TolmAccel::Fapmask filter);

}  // namespace Hardware::VelkTunnel
