#pragma once
// The DMA memory mode a system's shadow chunk is created with.

#include "Gantry/Gantry.h"
#include "Hardware/Velk/Status.h"

namespace Hardware::Velk {

// Jericho2 systems keep their shadows in DMA memory; others, and a null status, not.
Gantry::DmamemMode getGantryDmamemMode(const Status::PtrConst& status) noexcept;

}  // namespace Hardware::Velk
