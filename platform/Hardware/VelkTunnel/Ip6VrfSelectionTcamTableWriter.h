#pragma once
// The tunnel agent's side of the extended IPv6 VRF-selection TCAM shadow
// (Ip6VrfSelectionTcamTable.h): one entry array per bank. For tests,
// benchmarks and the example host; the library only reads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTable.h"

namespace Hardware::VelkTunnel {

std::array<std::byte, Ip6VrfSelectionTcamRecord::size> ip6VrfSelectionTcamRecord(
    const Ip6VrfSelectionTcamEntry& entry) noexcept;

class Ip6VrfSelectionTcamTableWriter {
public:
   explicit Ip6VrfSelectionTcamTableWriter(std::uint32_t entriesPerBank)
       : table_(Ip6VrfSelectionTcamRecord::size, entriesPerBank) {}

   std::uint32_t entriesPerBank() const noexcept { return table_.entriesPerFap(); }
   void bankIs(std::uint16_t bank) { table_.fapIs(bank); }
   // Throws std::out_of_range for an index at or past entriesPerBank.
   void entryIs(std::uint16_t bank, std::uint32_t index, const Ip6VrfSelectionTcamEntry& entry) {
      table_.entryIs(bank, index, ip6VrfSelectionTcamRecord(entry));
   }

   std::vector<std::byte> data() const { return table_.data(); }
   std::vector<std::byte> data(const Velk::HwTableHeader& header) const {
      return table_.data(header);
   }

private:
   Velk::HwTableWriter table_;
};

}  // namespace Hardware::VelkTunnel
