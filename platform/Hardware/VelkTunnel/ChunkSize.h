#pragma once
// Size of the tunnel agent's shadow chunk for a system.

#include "Gantry/Gantry.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/Types.h"

namespace Hardware::VelkTunnel {

// A size descriptor, never null: the chunk size grows with the chip generation and,
// on Jericho2, with the MDB system profile. A null status gives the smallest size.
Gantry::FixedSizeChunk::Ptr fixedSizeChunkFactory(const Velk::Status::PtrConst& status,
                                                  Velk::MdbSystemProfile profile);

}  // namespace Hardware::VelkTunnel
