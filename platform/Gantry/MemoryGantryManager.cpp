/*
 * Keeps each name's bytes behind a shared pointer, so created chunks share them without a copy.
 */
#include "Gantry/MemoryGantryManager.h"

#include "Gantry/ChunkName.h"

namespace Gantry {

void MemoryGantryManager::chunkIs(const Pindle::String& name, std::vector<std::byte> bytes) {
   // Swaps the pointer and leaves the old vector untouched, as earlier chunks may still be reading
   // it.
   chunks_[name] = std::make_shared<const std::vector<std::byte>>(std::move(bytes));
}

GantryChunk::Ptr MemoryGantryManager::createChunk(const Pindle::String& name, std::uint64_t,
                                                  ChunkMode, DmamemMode) {
   if (!isValidChunkName(name)) return nullptr;
   auto i = chunks_.find(name);
   if (i == chunks_.end()) return nullptr;
   return Pindle::make<MemoryChunk>(i->second);
}

}  // namespace Gantry
