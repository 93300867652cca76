#include "Gantry/FileGantryManager.h"

#include <fcntl.h>
#include <unistd.h>

#include "Gantry/ChunkName.h"
#include "Gantry/MappedChunk.h"

namespace Gantry {

GantryChunk::Ptr FileGantryManager::createChunk(const Pindle::String& name, std::uint64_t,
                                                ChunkMode, DmamemMode) {
   if (!isValidChunkName(name) || directory_.empty()) return nullptr;
   const std::string path = directory_ + "/" + name;
   // O_NONBLOCK: opening a FIFO left under that name must not hang the command.
   int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
   if (fd < 0) return nullptr;
   auto chunk = MappedChunk::mapReadOnly(fd);
   close(fd);
   return chunk;
}

}  // namespace Gantry
