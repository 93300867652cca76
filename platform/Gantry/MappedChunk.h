#pragma once
// A chunk mapped read-only from a file descriptor (a shared-memory object or a
// file). The mapping goes when the last reference to the chunk goes.

#include "Gantry/Gantry.h"

namespace Gantry {

class MappedChunk : public GantryChunk {
   PINDLE_HANDLES(MappedChunk)

   // Maps the whole of fd (a regular file or shared-memory object) read-only at its
   // current size; null when it cannot be mapped. A zero-length object gives an
   // empty chunk. fd stays the caller's.
   static Ptr mapReadOnly(int fd);

   MappedChunk(const void* base, std::size_t length) noexcept : base_(base), length_(length) {}
   ~MappedChunk() override;
   MappedChunk(const MappedChunk&) = delete;
   MappedChunk& operator=(const MappedChunk&) = delete;

   std::span<const std::byte> bytes() const noexcept override {
      return {static_cast<const std::byte*>(base_), length_};
   }

private:
   const void* base_;
   std::size_t length_;
};

}  // namespace Gantry
