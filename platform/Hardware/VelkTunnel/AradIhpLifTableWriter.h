#pragma once
// The tunnel agent's side of the in-LIF table shadow (AradIhpLifTable.h): one
// entry array per bank, each of entriesPerBank entries. For tests, benchmarks
// and the example host; the library only reads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/VelkTunnel/AradLifBank.h"
#include "Hardware/VelkTunnel/AradLifEntry.h"
#include "Hardware/VelkTunnel/VelkLifIndex.h"

namespace Hardware::VelkTunnel {

// The shadow bytes of an entry.
std::array<std::byte, aradLifEntrySize> aradLifEntryBytes(const AradLifEntry& entry) noexcept;

class AradIhpLifTableWriter {
public:
   explicit AradIhpLifTableWriter(std::uint32_t entriesPerBank)
       : table_(aradLifEntrySize, entriesPerBank) {}

   std::uint32_t entriesPerBank() const noexcept { return table_.entriesPerFap(); }

   // Adds the bank's array, all entries empty (no-op when present).
   void bankIs(AradLifBank bank) { table_.fapIs(bank.value); }
   // Sets an entry, adding its bank when needed. Throws std::out_of_range for an
   // index at or past entriesPerBank.
   void lifEntryIs(const VelkLifIndex& lif, const AradLifEntry& entry);

   // The table data: header, bank directory, arrays.
   std::vector<std::byte> data() const { return table_.data(); }
   // The same under another header, for malformed tables.
   std::vector<std::byte> data(const Velk::HwTableHeader& header) const {
      return table_.data(header);
   }
   Velk::HwTableHeader header() const noexcept { return table_.header(); }

private:
   Velk::HwTableWriter table_;
};

}  // namespace Hardware::VelkTunnel
