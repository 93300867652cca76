#pragma once
// The tunnel agent's side of the shadow chunk, for tests, benchmarks and the example
// host: publishes a chunk's bytes as a POSIX shared-memory object and removes it.
// The library itself never creates, writes or removes a chunk.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Gantry {

enum class ShmAccess { ownerOnly, worldReadable };  // 0600, 0644

// Creates "/<name>" exclusively (false when it exists or the name is invalid),
// writes every byte and only then makes it readable: the first word (the chunk
// magic) is written last, and the object's mode is set to the requested one after
// all bytes are in place. On failure nothing is left behind.
bool shmPublish(std::string_view name, std::span<const std::byte> bytes,
                ShmAccess access = ShmAccess::ownerOnly);

// Removes "/<name>"; readers that have it mapped keep their mapping.
bool shmUnlink(std::string_view name);

// Publishes at construction and removes at destruction (tests).
class ScopedShmChunk {
public:
   ScopedShmChunk(std::string name, std::span<const std::byte> bytes,
                  ShmAccess access = ShmAccess::ownerOnly);
   ~ScopedShmChunk();
   ScopedShmChunk(const ScopedShmChunk&) = delete;
   ScopedShmChunk& operator=(const ScopedShmChunk&) = delete;

   bool published() const noexcept { return published_; }
   const std::string& name() const noexcept { return name_; }

private:
   std::string name_;
   bool published_;
};

}  // namespace Gantry
