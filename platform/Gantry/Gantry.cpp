/*
 * Bounds-checked access to whatever bytes a chunk's subclass supplies, and the platform check that
 * gives a fixed-size chunk its size.
 */
#include "Gantry/Gantry.h"

#include <cstring>
#include <limits>

namespace Gantry {

std::uint32_t GantryChunk::size() const noexcept {
   auto n = bytes().size();
   // Saturates, since a plain cast would turn 4 GiB into 0.
   return n > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                        : static_cast<std::uint32_t>(n);
}

bool GantryChunk::read(std::uint64_t offset, void* dest, std::uint64_t count) const noexcept {
   auto b = bytes();
   // Subtracting avoids overflow in offset + count: with 16 bytes, offset 12 and count 8 fail
   // because 8 > 4.
   if (offset > b.size() || count > b.size() - offset) {
      if (count) std::memset(dest, 0, count);
      return false;
   }
   if (count) std::memcpy(dest, b.data() + offset, count);
   return true;
}

void FixedSizeChunk::initialize(PlatformType type) noexcept {
   valid_ = type == PlatformType::hardware || type == PlatformType::simulation;
   size_ = valid_ ? sizeOnHardware_ : 0;
}

}  // namespace Gantry
