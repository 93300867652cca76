#include "Hardware/Velk/HwTableBase.h"

namespace Hardware::Velk {

namespace {

std::uint32_t wordAt(std::span<const std::byte> b, std::uint64_t offset) noexcept {
   std::uint32_t w;
   std::memcpy(&w, b.data() + offset, sizeof w);
   return w;
}

}  // namespace

std::optional<HwTableBase::Layout> HwTableBase::layout() const noexcept {
   if (!chunk_) return std::nullopt;
   Layout l;
   l.chunk = chunk_->bytes();
   const std::uint64_t size = l.chunk.size();
   const std::uint64_t base = dataOffset_;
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

std::optional<std::uint32_t> HwTableBase::arrayOf(const Layout& l, FapId fap) noexcept {
   for (std::uint32_t k = 0; k < l.header.fapCount; ++k) {
      if (wordAt(l.chunk, l.directory + std::uint64_t{4} * k) == fap) return k;
   }
   return std::nullopt;
}

std::uint32_t HwTableBase::maxEntries() const noexcept {
   auto l = layout();
   return l ? l->header.entriesPerFap : 0;
}

std::uint32_t HwTableBase::entrySize() const noexcept {
   auto l = layout();
   return l ? l->header.entrySize : 0;
}

std::vector<FapId> HwTableBase::faps() const {
   std::vector<FapId> out;
   auto l = layout();
   if (!l) return out;
   for (std::uint32_t k = 0; k < l->header.fapCount; ++k) {
      std::uint32_t w = wordAt(l->chunk, l->directory + std::uint64_t{4} * k);
      if (w <= 0xffff) out.push_back(static_cast<FapId>(w));
   }
   return out;
}

bool HwTableBase::hasFap(FapId fap) const noexcept {
   auto l = layout();
   return l && arrayOf(*l, fap);
}

bool HwTableBase::readEntry(FapId fap, std::uint32_t index,
                            std::span<std::byte> dest) const noexcept {
   if (!dest.empty()) std::memset(dest.data(), 0, dest.size());
   auto l = layout();
   if (!l || index >= l->header.entriesPerFap) return false;
   auto k = arrayOf(*l, fap);
   if (!k) return false;
   const std::uint64_t entrySize = l->header.entrySize;
   // In bounds: layout() checked that every array lies inside the chunk.
   const std::uint64_t at =
       l->arrays + (*k * std::uint64_t{l->header.entriesPerFap} + index) * entrySize;
   const std::size_t n = dest.size() < entrySize ? dest.size() : entrySize;
   if (n) std::memcpy(dest.data(), l->chunk.data() + at, n);
   return true;
}

}  // namespace Hardware::Velk
