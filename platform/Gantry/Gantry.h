#pragma once
// Hardware-access manager: attaches to a named shared-memory chunk of table
// shadows. The library only reads chunks; every read is bounds-checked.

#include <cstddef>
#include <cstdint>
#include <span>

#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Gantry {

enum class PlatformType : std::uint8_t {
   unknown = 0,
   hardware = 1,  // a switch with packet processors
   simulation = 2,
};

enum class ChunkMode : std::uint8_t { readOnly = 1 };
enum class DmamemMode : std::uint8_t { none = 0, dmamem = 1 };

class GantryChunk : public Pindle::Node {
   PINDLE_HANDLES(GantryChunk)

   // The chunk's bytes as mapped; empty for a chunk that could not be mapped.
   virtual std::span<const std::byte> bytes() const noexcept = 0;

   std::uint32_t size() const noexcept;
   // Copies count bytes from offset into dest. A range that leaves the chunk
   // copies nothing, zero-fills dest and gives false.
   bool read(std::uint64_t offset, void* dest, std::uint64_t count) const noexcept;
};

// Size descriptor of a chunk of fixed size; valid only for a supported platform.
class FixedSizeChunk : public Pindle::Node {
   PINDLE_HANDLES(FixedSizeChunk)

   explicit FixedSizeChunk(std::uint64_t sizeOnHardware) : sizeOnHardware_(sizeOnHardware) {}
   void initialize(PlatformType type) noexcept;
   bool isValid() const noexcept { return valid_; }
   std::uint64_t size() const noexcept { return size_; }

private:
   std::uint64_t sizeOnHardware_;
   std::uint64_t size_ = 0;
   bool valid_ = false;
};

class GantryManagerBase : public Pindle::Node {
   PINDLE_HANDLES(GantryManagerBase)

   explicit GantryManagerBase(PlatformType type) : platformType_(type) {}
   PlatformType platformType() const noexcept { return platformType_; }

   // The chunk of that name, or null when there is none. size is the size the
   // caller expects; an existing chunk is attached at its actual size.
   virtual GantryChunk::Ptr createChunk(const Pindle::String& name, std::uint64_t size,
                                        ChunkMode mode, DmamemMode dmamem) = 0;

private:
   PlatformType platformType_;
};

}  // namespace Gantry
