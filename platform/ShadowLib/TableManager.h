#pragma once
// Serves the table-manager region of the shadow chunk, from which the
// exact-match shadow reads its tables.

#include <cstddef>
#include <cstdint>
#include <span>

#include "Gantry/Gantry.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace ShadowLib {

class TableManager : public Pindle::Node {
   PINDLE_HANDLES(TableManager)

   TableManager(Pindle::String agentName, Gantry::GantryChunk::Ptr chunk, std::uint32_t startOffset,
                std::uint32_t allowedSize)
       : agentName_(std::move(agentName)),
         gantryChunk_(std::move(chunk)),
         startOffset_(startOffset),
         allowedSize_(allowedSize) {}

   // The platform's creator.
   static Ptr TableManagerIs(const Pindle::String& agentName, const Gantry::GantryChunk::Ptr& chunk,
                             std::uint32_t startOffset, std::uint32_t allowedSize) {
      return Pindle::make<TableManager>(agentName, chunk, startOffset, allowedSize);
   }

   const Pindle::String& agentName() const noexcept { return agentName_; }
   const Gantry::GantryChunk::Ptr& gantryChunk() const noexcept { return gantryChunk_; }
   std::uint32_t startOffset() const noexcept { return startOffset_; }
   std::uint32_t allowedSize() const noexcept { return allowedSize_; }

   // The region's bytes as mapped: from the start offset, at most the allowed
   // size, cut at the chunk's end; empty without a chunk or when the start lies
   // beyond it.
   std::span<const std::byte> region() const noexcept {
      if (!gantryChunk_) return {};
      const auto bytes = gantryChunk_->bytes();
      if (startOffset_ > bytes.size()) return {};
      const std::size_t room = bytes.size() - startOffset_;
      return bytes.subspan(startOffset_, allowedSize_ < room ? allowedSize_ : room);
   }

   bool hasNotificationActive() const noexcept { return notificationActive_; }
   void hasNotificationActiveIs(bool on) noexcept { notificationActive_ = on; }

private:
   Pindle::String agentName_;
   Gantry::GantryChunk::Ptr gantryChunk_;
   std::uint32_t startOffset_;
   std::uint32_t allowedSize_;
   bool notificationActive_ = false;
};

}  // namespace ShadowLib
