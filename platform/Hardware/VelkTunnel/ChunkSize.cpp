/*
 * Chooses the shadow chunk size from the chip type and, on Jericho2 alone, the MDB profile.
 */
#include "Hardware/VelkTunnel/ChunkSize.h"

#include <algorithm>
#include <cstdint>

namespace Hardware::VelkTunnel {

namespace {
constexpr std::uint64_t MiB = 1024 * 1024;
}

Gantry::FixedSizeChunk::Ptr fixedSizeChunkFactory(const Velk::Status::PtrConst& status,
                                                  Velk::MdbSystemProfile profile) {
   // A null status counts as an unknown chip and so keeps the 32 MiB default.
   const Velk::FapType type = status ? status->fapType() : Velk::fapTypeUnknown;
   std::uint64_t size = 32 * MiB;
   // On Jericho2, profile 2 gives 128 + 64 = 192 MiB; profiles from 3 up stay at 224 MiB.
   if (type == Velk::fapTypeJericho) {
      size = 64 * MiB;
   } else if (type == Velk::fapTypeJericho2) {
      // Larger MDB profiles give the exact-match tables more entries.
      size = 128 * MiB + 32 * MiB * std::min<std::uint64_t>(profile, 3);
   }
   return Pindle::make<Gantry::FixedSizeChunk>(size);
}

}  // namespace Hardware::VelkTunnel
