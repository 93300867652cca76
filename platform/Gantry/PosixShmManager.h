#pragma once
// The switch's chunk manager: a chunk is the POSIX shared-memory object that the
// tunnel agent publishes under the chunk's name, mapped read-only.

#include "Gantry/Gantry.h"

namespace Gantry {

class PosixShmGantryManager : public GantryManagerBase {
   PINDLE_HANDLES(PosixShmGantryManager)

   explicit PosixShmGantryManager(PlatformType type = PlatformType::hardware)
       : GantryManagerBase(type) {}

   // The object "/<name>" mapped at its actual size; null for an invalid name
   // (Gantry/ChunkName.h) or an object that does not exist or cannot be mapped.
   GantryChunk::Ptr createChunk(const Pindle::String& name, std::uint64_t size, ChunkMode mode,
                                DmamemMode dmamem) override;
};

}  // namespace Gantry
