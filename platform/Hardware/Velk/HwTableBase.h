#pragma once
// A hardware-table shadow bound to the shadow chunk: the chunk and the offset
// of the table's data in it. The data layout is the per-FAP entry array
// described in docs/shadow-chunk.md.

#include <cstdint>
#include <span>

#include "Gantry/Gantry.h"
#include "Hardware/Velk/Types.h"
#include "TolmAccel/HwShadow.h"

namespace Hardware::Velk {

class HwTableBase : public TolmAccel::HwTableBase {
   PINDLE_HANDLES(HwTableBase)

   using TolmAccel::HwTableBase::HwTableBase;

   const Gantry::GantryChunk::Ptr& chunk() const noexcept { return chunk_; }
   void chunkIs(Gantry::GantryChunk::Ptr chunk) noexcept { chunk_ = std::move(chunk); }
   std::uint32_t dataOffset() const noexcept { return dataOffset_; }
   void dataOffsetIs(std::uint32_t offset) noexcept { dataOffset_ = offset; }
   bool bound() const noexcept { return static_cast<bool>(chunk_); }

private:
   Gantry::GantryChunk::Ptr chunk_;
   std::uint32_t dataOffset_ = 0;
};

}  // namespace Hardware::Velk
