#include "Hardware/Velk/HwTableBase.h"

#include <optional>

namespace Hardware::Velk {

namespace {

std::uint32_t wordAt(std::span<const std::byte> b, std::uint64_t offset) noexcept {
   std::uint32_t w;
   std::memcpy(&w, b.data() + offset, sizeof w);
   return w;
}

struct Layout {
   std::span<const std::byte> chunk;
   HwTableHeader header;
   std::uint64_t directory = 0;  // chunk offsets
   std::uint64_t arrays = 0;
};

// The validated layout of the table whose data start at base.
std::optional<Layout> layoutOf(const Gantry::GantryChunk* chunk, std::uint64_t base) noexcept {
   if (!chunk) return std::nullopt;
   Layout l;
   l.chunk = chunk->bytes();
   const std::uint64_t size = l.chunk.size();
   if (base > size || size - base < hwTableHeaderSize) return std::nullopt;
   std::memcpy(&l.header, l.chunk.data() + base, hwTableHeaderSize);
   const HwTableHeader& h = l.header;
   if (h.magic != hwTableMagic || h.version != hwTableVersion || h.entrySize == 0 ||
       h.fapCount > hwTableMaxFaps)
      return std::nullopt;
   l.directory = base + hwTableHeaderSize;
   l.arrays = l.directory + std::uint64_t{4} * h.fapCount;
   // Each factor fits in 32 bits, so the array size fits in 64; the total may not.
   const std::uint64_t arrayBytes = std::uint64_t{h.entrySize} * h.entriesPerFap;
   std::uint64_t total = 0, end = 0;
   if (__builtin_mul_overflow(arrayBytes, std::uint64_t{h.fapCount}, &total) ||
       __builtin_add_overflow(l.arrays, total, &end) || end > size)
      return std::nullopt;
   return l;
}

// Position of fap's array in the directory.
std::optional<std::uint32_t> arrayOf(const Layout& l, FapId fap) noexcept {
   for (std::uint32_t k = 0; k < l.header.fapCount; ++k) {
      if (wordAt(l.chunk, l.directory + std::uint64_t{4} * k) == fap) return k;
   }
   return std::nullopt;
}

}  // namespace

std::uint32_t HwTableBase::maxEntries() const noexcept {
   auto l = layoutOf(chunk_.get(), dataOffset_);
   // Without a FAP array the layout check passes whatever count the header
   // claims; no bytes back those entries, so there are none.
   return l && l->header.fapCount ? l->header.entriesPerFap : 0;
}

std::uint32_t HwTableBase::entrySize() const noexcept {
   auto l = layoutOf(chunk_.get(), dataOffset_);
   return l ? l->header.entrySize : 0;
}

std::vector<FapId> HwTableBase::faps() const {
   std::vector<FapId> out;
   auto l = layoutOf(chunk_.get(), dataOffset_);
   if (!l) return out;
   for (std::uint32_t k = 0; k < l->header.fapCount; ++k) {
      std::uint32_t w = wordAt(l->chunk, l->directory + std::uint64_t{4} * k);
      if (w <= 0xffff) out.push_back(static_cast<FapId>(w));
   }
   return out;
}

bool HwTableBase::hasFap(FapId fap) const noexcept {
   auto l = layoutOf(chunk_.get(), dataOffset_);
   return l && arrayOf(*l, fap);
}

HwEntryArray HwTableBase::entryArray(FapId fap) const noexcept {
   auto l = layoutOf(chunk_.get(), dataOffset_);
   if (!l) return {};
   auto k = arrayOf(*l, fap);
   if (!k) return {};
   const std::uint64_t size = std::uint64_t{l->header.entriesPerFap} * l->header.entrySize;
   // In bounds: layoutOf checked that every array lies inside the chunk.
   return {l->chunk.subspan(l->arrays + *k * size, size), l->header.entrySize,
           l->header.entriesPerFap};
}

bool HwTableBase::readEntry(FapId fap, std::uint32_t index,
                            std::span<std::byte> dest) const noexcept {
   if (!dest.empty()) std::memset(dest.data(), 0, dest.size());
   auto l = layoutOf(chunk_.get(), dataOffset_);
   if (!l || index >= l->header.entriesPerFap) return false;
   auto k = arrayOf(*l, fap);
   if (!k) return false;
   const std::uint64_t entrySize = l->header.entrySize;
   // In bounds: layoutOf checked that every array lies inside the chunk.
   const std::uint64_t at =
       l->arrays + (*k * std::uint64_t{l->header.entriesPerFap} + index) * entrySize;
   const std::size_t n = dest.size() < entrySize ? dest.size() : entrySize;
   if (n) std::memcpy(dest.data(), l->chunk.data() + at, n);
   return true;
}

void HwTableBase::prefetchEntry(FapId fap, std::uint32_t index) const noexcept {
   auto l = layoutOf(chunk_.get(), dataOffset_);
   if (!l || index >= l->header.entriesPerFap) return;
   auto k = arrayOf(*l, fap);
   if (!k) return;
   __builtin_prefetch(l->chunk.data() + l->arrays +
                      (*k * std::uint64_t{l->header.entriesPerFap} + index) * l->header.entrySize);
}

}  // namespace Hardware::Velk
