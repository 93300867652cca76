#pragma once
// The tunnel agent's side of the TCAM action shadows
// (TunnelTerminationActionTable.h, Ip6VrfSelectionActionTable.h): one array
// per bank of 32-bit actions, or of 8-byte entries that also carry an action
// kind and DIP index type. For tests, benchmarks and the example host; the
// library only reads.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Hardware/Velk/HwTableWriter.h"

namespace Hardware::VelkTunnel {

class TcamActionTableWriter {
public:
   static constexpr std::uint32_t plainEntrySize = 4;
   static constexpr std::uint32_t kindEntrySize = 8;

   explicit TcamActionTableWriter(std::uint32_t entriesPerBank,
                                  std::uint32_t entrySize = plainEntrySize)
       : table_(entrySize, entriesPerBank) {}

   std::uint32_t entriesPerBank() const noexcept { return table_.entriesPerFap(); }
   void bankIs(std::uint16_t bank) { table_.fapIs(bank); }
   // Throws std::out_of_range for an index at or past entriesPerBank.
   void actionIs(std::uint16_t bank, std::uint32_t index, std::uint32_t action);
   // Needs a writer of kindEntrySize entries (std::out_of_range otherwise).
   void actionIs(std::uint16_t bank, std::uint32_t index, std::uint32_t action, std::uint8_t kind,
                 std::uint8_t dipIndexType);

   std::vector<std::byte> data() const { return table_.data(); }
   std::vector<std::byte> data(const Velk::HwTableHeader& header) const {
      return table_.data(header);
   }

private:
   Velk::HwTableWriter table_;
};

}  // namespace Hardware::VelkTunnel
