#pragma once
// Chunks kept as files of one directory (a captured shadow, the example host): the
// chunk of a name is the file <directory>/<name>, mapped read-only.

#include "Gantry/Gantry.h"

namespace Gantry {

class FileGantryManager : public GantryManagerBase {
   PINDLE_HANDLES(FileGantryManager)

   explicit FileGantryManager(Pindle::String directory,
                              PlatformType type = PlatformType::simulation)
       : GantryManagerBase(type), directory_(std::move(directory)) {}

   const Pindle::String& directory() const noexcept { return directory_; }

   // Null for an invalid name (Gantry/ChunkName.h), a missing or non-regular file
   // (a symbolic link is not followed), or one that cannot be mapped.
   GantryChunk::Ptr createChunk(const Pindle::String& name, std::uint64_t size, ChunkMode mode,
                                DmamemMode dmamem) override;

private:
   Pindle::String directory_;
};

}  // namespace Gantry
