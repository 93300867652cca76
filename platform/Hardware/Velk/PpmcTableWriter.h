#pragma once
// The tunnel agent's side of the "ppmc" table (entry layout in
// PpmcLabelSharingCliHelper.h): for tests, benchmarks and the example host.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/Velk/PpmcLabelSharingCliHelper.h"

namespace Hardware::Velk {

std::array<std::byte, ppmcEntrySize> ppmcEntryBytes(const PpmcEntry& entry) noexcept;

class PpmcTableWriter {
public:
   explicit PpmcTableWriter(std::uint32_t entriesPerFap) : table_(ppmcEntrySize, entriesPerFap) {}

   // Adds fap's array, every entry invalid (no-op when present).
   void fapIs(FapId fap) { table_.fapIs(fap); }
   // Throws std::out_of_range for an index at or past entries per FAP.
   void entryIs(FapId fap, std::uint32_t index, const PpmcEntry& entry) {
      table_.entryIs(fap, index, ppmcEntryBytes(entry));
   }
   std::vector<std::byte> data() const { return table_.data(); }

private:
   HwTableWriter table_;
};

}  // namespace Hardware::Velk
