#include "Gantry/PosixShmManager.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "Gantry/ChunkName.h"
#include "Gantry/MappedChunk.h"

namespace Gantry {

GantryChunk::Ptr PosixShmGantryManager::createChunk(const Pindle::String& name, std::uint64_t,
                                                    ChunkMode, DmamemMode) {
   if (!isValidChunkName(name)) return nullptr;
   std::string objectName(1, '/');
   objectName += name;
   // O_NONBLOCK: a FIFO left under the name would otherwise wait for a writer;
   // mapReadOnly then refuses it like any object that is not a regular file.
   int fd = shm_open(objectName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
   if (fd < 0) return nullptr;
   auto chunk = MappedChunk::mapReadOnly(fd);
   close(fd);  // the mapping stays valid without the descriptor
   return chunk;
}

}  // namespace Gantry
