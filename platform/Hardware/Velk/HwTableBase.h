#pragma once
// A hardware-table shadow bound to the shadow chunk: the chunk and the offset
// of the table's data in it. The data layout (docs/shadow-chunk.md) is a small
// header, a FAP directory and one entry array per FAP:
//
//   +0   magic           hwTableMagic
//   +4   version         hwTableVersion
//   +8   entry size      bytes per entry, at least 1
//   +12  entries per FAP
//   +16  FAP count       at most hwTableMaxFaps
//   +20  (reserved)
//   +24  FAP directory   FAP count words, the FAP id of each array
//   then the entry arrays, in directory order, each entries-per-FAP x entry-size bytes.
//
// Tables that are the same on every FAP keep one array under systemWideFap.
// All words are 32-bit little-endian. A table whose header is wrong or whose
// declared data do not lie wholly inside the chunk reads as empty.

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "Gantry/Gantry.h"
#include "Hardware/Velk/Types.h"
#include "TolmAccel/HwShadow.h"

namespace Hardware::Velk {

inline constexpr std::uint32_t hwTableMagic = 0x5462ab1e;
inline constexpr std::uint32_t hwTableVersion = 1;
inline constexpr std::uint32_t hwTableHeaderSize = 24;
// FAP ids of the chip status are below the null id.
inline constexpr std::uint32_t hwTableMaxFaps = fapIdNull;
inline constexpr FapId systemWideFap = fapIdNull;

struct HwTableHeader {
   std::uint32_t magic = hwTableMagic;
   std::uint32_t version = hwTableVersion;
   std::uint32_t entrySize = 0;
   std::uint32_t entriesPerFap = 0;
   std::uint32_t fapCount = 0;
   std::uint32_t reserved = 0;
   friend bool operator==(const HwTableHeader&, const HwTableHeader&) = default;
};
static_assert(sizeof(HwTableHeader) == hwTableHeaderSize);

// One FAP's entry array, its place checked once: for a reader that goes
// through many entries of one array in one call (the TCAM walks). It points
// into the chunk, so it lives no longer than the call that made it.
struct HwEntryArray {
   std::span<const std::byte> bytes;  // wholly inside the chunk
   std::uint32_t entrySize = 0;
   std::uint32_t entries = 0;

   // As HwTableBase::readEntry: dest zero past the entry; false, all zero, out of range.
   bool read(std::uint32_t index, std::span<std::byte> dest) const noexcept {
      if (!dest.empty()) std::memset(dest.data(), 0, dest.size());
      if (index >= entries) return false;
      const std::size_t n = dest.size() < entrySize ? dest.size() : entrySize;
      if (n) std::memcpy(dest.data(), bytes.data() + std::size_t{index} * entrySize, n);
      return true;
   }
   // The same into an array, whose size the copy knows beforehand.
   template <std::size_t N>
   bool read(std::uint32_t index, std::array<std::byte, N>& dest) const noexcept {
      if (index >= entries || entrySize < N) return read(index, std::span<std::byte>(dest));
      std::memcpy(dest.data(), bytes.data() + std::size_t{index} * entrySize, N);
      return true;
   }
   // A hint for a reader of many entries: the line read(index) would read.
   void prefetch(std::uint32_t index) const noexcept {
      if (index < entries) __builtin_prefetch(bytes.data() + std::size_t{index} * entrySize);
   }
   // The entry's first byte, 0 out of range.
   std::byte firstByte(std::uint32_t index) const noexcept {
      return index < entries ? bytes[std::size_t{index} * entrySize] : std::byte{0};
   }
};

class HwTableBase : public TolmAccel::HwTableBase {
   PINDLE_HANDLES(HwTableBase)

   using TolmAccel::HwTableBase::HwTableBase;

   const Gantry::GantryChunk::Ptr& chunk() const noexcept { return chunk_; }
   void chunkIs(Gantry::GantryChunk::Ptr chunk) noexcept { chunk_ = std::move(chunk); }
   std::uint32_t dataOffset() const noexcept { return dataOffset_; }
   void dataOffsetIs(std::uint32_t offset) noexcept { dataOffset_ = offset; }
   bool bound() const noexcept { return static_cast<bool>(chunk_); }

   // The entries each FAP array holds: 0 for an unbound or malformed table and
   // for one without FAP arrays, so a loop up to it stays inside the chunk.
   std::uint32_t maxEntries() const noexcept;
   std::uint32_t entrySize() const noexcept;
   // The FAPs that have an entry array, in directory order (empty when malformed).
   std::vector<FapId> faps() const;
   bool hasFap(FapId fap) const noexcept;

   // Copies entry index of fap into dest: the entry's first dest.size() bytes, a
   // dest longer than the entry zero-filled past it. False, with dest all zero,
   // for an unbound or malformed table, an index out of range or a FAP not present.
   bool readEntry(FapId fap, std::uint32_t index, std::span<std::byte> dest) const noexcept;
   // A hint for a reader of many entries: the line of the entry readEntry
   // would read. No effect on what is read.
   void prefetchEntry(FapId fap, std::uint32_t index) const noexcept;

   // fap's array; empty (no entries) where readEntry would read nothing.
   HwEntryArray entryArray(FapId fap) const noexcept;

   // The entry's first N words (zero when absent, see readEntry).
   template <std::size_t N>
   std::array<std::uint32_t, N> entryWords(FapId fap, std::uint32_t index) const noexcept {
      std::array<std::byte, N * 4> raw;
      readEntry(fap, index, raw);
      std::array<std::uint32_t, N> words;
      std::memcpy(words.data(), raw.data(), raw.size());
      return words;
   }

private:
   Gantry::GantryChunk::Ptr chunk_;
   std::uint32_t dataOffset_ = 0;
};

}  // namespace Hardware::Velk
