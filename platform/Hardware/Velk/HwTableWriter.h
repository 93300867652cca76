#pragma once
// The tunnel agent's side of the table data layout of HwTableBase.h: builds the
// data of one table from per-FAP entries. For tests, benchmarks and the example
// host; the library only reads.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Types.h"

namespace Hardware::Velk {

class HwTableWriter {
public:
   // entrySize must be at least 1.
   HwTableWriter(std::uint32_t entrySize, std::uint32_t entriesPerFap);

   std::uint32_t entrySize() const noexcept { return entrySize_; }
   std::uint32_t entriesPerFap() const noexcept { return entriesPerFap_; }

   // Adds fap's array, all entries zero, after the arrays added so far (no-op when
   // present).
   void fapIs(FapId fap);
   // Sets an entry (adding the FAP's array when needed): bytes no longer than the
   // entry size, the rest of the entry zero. Throws std::out_of_range otherwise.
   void entryIs(FapId fap, std::uint32_t index, std::span<const std::byte> bytes);

   // The header that data() writes.
   HwTableHeader header() const noexcept;
   // The table data: header, FAP directory, arrays.
   std::vector<std::byte> data() const { return data(header()); }
   // The same directory and arrays under another header, for malformed tables.
   std::vector<std::byte> data(const HwTableHeader& header) const;

private:
   std::uint32_t entrySize_;
   std::uint32_t entriesPerFap_;
   std::vector<FapId> faps_;
   std::vector<std::vector<std::byte>> arrays_;
};

}  // namespace Hardware::Velk
