#pragma once
// The tunnel agent's side of the TCAM action shadows
// (TunnelTerminationActionTable.h, Ip6VrfSelectionActionTable.h): one array
// per bank of action records (TcamActionBank.h). For tests, benchmarks and the
// example host; the library only reads.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/VelkTunnel/TcamActionBank.h"

namespace Hardware::VelkTunnel {

class TcamActionTableWriter {
public:
   explicit TcamActionTableWriter(std::uint32_t entriesPerBank)
       : table_(TcamActionBank::recordSize, entriesPerBank) {}

   std::uint32_t entriesPerBank() const noexcept { return table_.entriesPerFap(); }
   void bankIs(std::uint16_t bank) { table_.fapIs(bank); }
   // Throws std::out_of_range for an index at or past entriesPerBank.
   // Sets the action and clears the VXLAN-termination flag.
   void actionIs(std::uint16_t bank, std::uint32_t index, std::uint32_t action) {
      entryIs(bank, index, action, false);
   }
   void entryIs(std::uint16_t bank, std::uint32_t index, std::uint32_t action, bool vxlanEntry);

   std::vector<std::byte> data() const { return table_.data(); }
   std::vector<std::byte> data(const Velk::HwTableHeader& header) const {
      return table_.data(header);
   }

private:
   Velk::HwTableWriter table_;
};

}  // namespace Hardware::VelkTunnel
