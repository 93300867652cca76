/*
 * Turns a descriptor into a read-only mapping owned by the chunk, whose destructor releases it.
 */
#include "Gantry/MappedChunk.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cstdint>
#include <limits>

namespace Gantry {

MappedChunk::Ptr MappedChunk::mapReadOnly(int fd) {
   struct stat st {};
   if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return nullptr;
   auto length = static_cast<std::uint64_t>(st.st_size);
   if (length > std::numeric_limits<std::size_t>::max()) return nullptr;
   // mmap rejects a zero length, so an empty object becomes a chunk with a null base, which the
   // destructor then skips.
   if (length == 0) return Pindle::make<MappedChunk>(nullptr, 0);
   void* base = mmap(nullptr, static_cast<std::size_t>(length), PROT_READ, MAP_SHARED, fd, 0);
   if (base == MAP_FAILED) return nullptr;
   return Pindle::make<MappedChunk>(base, static_cast<std::size_t>(length));
}

MappedChunk::~MappedChunk() {
   if (base_) munmap(const_cast<void*>(base_), length_);
}

}  // namespace Gantry
