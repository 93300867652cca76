/*
 * Publishes bytes as a shared-memory object in a fixed order: create it without permissions, size
 * it, fill it, then grant the requested mode. ScopedShmChunk ties that publication to an object's
 * lifetime.
 */
#include "Gantry/ShmPublisher.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "Gantry/ChunkName.h"

namespace Gantry {

namespace {

std::string objectName(std::string_view name) {
   std::string object(1, '/');
   object.append(name);
   return object;
}

bool writeAll(int fd, std::span<const std::byte> bytes) {
   // The new object has length zero; growing it fills it with zeros, which keeps the first word
   // zero until the end.
   if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return false;
   if (bytes.empty()) return true;
   void* base = mmap(nullptr, bytes.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
   if (base == MAP_FAILED) return false;
   auto* out = static_cast<std::byte*>(base);
   // A reader that attaches meanwhile sees a zero first word, i.e. "not ready".
   const std::size_t head = bytes.size() < 4 ? bytes.size() : 4;
   // For 10 bytes, bytes 4 to 9 go first and bytes 0 to 3 last, with the fence keeping that order.
   std::memcpy(out + head, bytes.data() + head, bytes.size() - head);
   std::atomic_thread_fence(std::memory_order_release);
   std::memcpy(out, bytes.data(), head);
   munmap(base, bytes.size());
   return true;
}

}  // namespace

bool shmPublish(std::string_view name, std::span<const std::byte> bytes, ShmAccess access) {
   if (!isValidChunkName(name)) return false;
   const std::string object = objectName(name);
   // Mode 0 does not limit this descriptor, which was opened read-write at creation.
   int fd = shm_open(object.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0);
   if (fd < 0) return false;
   const mode_t mode = access == ShmAccess::worldReadable ? 0644 : 0600;
   bool ok = writeAll(fd, bytes) && fchmod(fd, mode) == 0;
   close(fd);
   // Reached after this call created the object, so it cannot remove one that already existed.
   if (!ok) shm_unlink(object.c_str());
   return ok;
}

bool shmUnlink(std::string_view name) {
   if (!isValidChunkName(name)) return false;
   return shm_unlink(objectName(name).c_str()) == 0;
}

ScopedShmChunk::ScopedShmChunk(std::string name, std::span<const std::byte> bytes, ShmAccess access)
    : name_(std::move(name)), published_(shmPublish(name_, bytes, access)) {}

ScopedShmChunk::~ScopedShmChunk() {
   if (published_) shmUnlink(name_);
}

}  // namespace Gantry
