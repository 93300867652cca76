#pragma once
// Chunks held in memory, by name: for tests and the fuzzer.

#include <map>
#include <memory>
#include <vector>

#include "Gantry/Gantry.h"

namespace Gantry {

// A chunk over bytes in memory; chunks made from the same bytes share them.
class MemoryChunk : public GantryChunk {
   PINDLE_HANDLES(MemoryChunk)

   explicit MemoryChunk(std::vector<std::byte> bytes)
       : bytes_(std::make_shared<const std::vector<std::byte>>(std::move(bytes))) {}
   explicit MemoryChunk(std::shared_ptr<const std::vector<std::byte>> bytes)
       : bytes_(std::move(bytes)) {}

   std::span<const std::byte> bytes() const noexcept override {
      return bytes_ ? std::span<const std::byte>(*bytes_) : std::span<const std::byte>();
   }

private:
   std::shared_ptr<const std::vector<std::byte>> bytes_;
};

class MemoryGantryManager : public GantryManagerBase {
   PINDLE_HANDLES(MemoryGantryManager)

   explicit MemoryGantryManager(PlatformType type = PlatformType::simulation)
       : GantryManagerBase(type) {}

   // Keeps bytes under name (replacing earlier ones); chunks already made keep theirs.
   void chunkIs(const Pindle::String& name, std::vector<std::byte> bytes);
   void chunkDel(const Pindle::String& name) { chunks_.erase(name); }

   // Null for an invalid name (Gantry/ChunkName.h) or a name holding no bytes.
   GantryChunk::Ptr createChunk(const Pindle::String& name, std::uint64_t size, ChunkMode mode,
                                DmamemMode dmamem) override;

private:
   std::map<Pindle::String, std::shared_ptr<const std::vector<std::byte>>> chunks_;
};

}  // namespace Gantry
