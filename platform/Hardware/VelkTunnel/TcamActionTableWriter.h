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
   // Records of TcamActionBank::recordSize bytes, or of shortEntrySize bytes
   // holding the action only.
   static constexpr std::uint32_t shortEntrySize = 4;

   explicit TcamActionTableWriter(std::uint32_t entriesPerBank,
                                  std::uint32_t entrySize = TcamActionBank::recordSize)
       : table_(entrySize, entriesPerBank) {}

   std::uint32_t entriesPerBank() const noexcept { return table_.entriesPerFap(); }
   void bankIs(std::uint16_t bank) { table_.fapIs(bank); }
   // Throws std::out_of_range for an index at or past entriesPerBank.
   // Sets the action with the other fields of its record clear.
   void actionIs(std::uint16_t bank, std::uint32_t index, std::uint32_t action) {
      recordIs(bank, index, TcamActionRecord{action});
   }
   // Sets the action and its VXLAN-termination flag.
   void entryIs(std::uint16_t bank, std::uint32_t index, std::uint32_t action, bool vxlanEntry) {
      recordIs(bank, index, TcamActionRecord{.action = action, .vxlanEntry = vxlanEntry});
   }
   // Sets the action with its kind and DIP index type.
   void actionIs(std::uint16_t bank, std::uint32_t index, std::uint32_t action, std::uint8_t kind,
                 std::uint8_t dipIndexType) {
      recordIs(bank, index,
               TcamActionRecord{.action = action, .kind = kind, .dipIndexType = dipIndexType});
   }
   // A writer of short entries takes only records whose other fields are clear
   // (std::out_of_range otherwise).
   void recordIs(std::uint16_t bank, std::uint32_t index, const TcamActionRecord& record);

   std::vector<std::byte> data() const { return table_.data(); }
   std::vector<std::byte> data(const Velk::HwTableHeader& header) const {
      return table_.data(header);
   }

private:
   Velk::HwTableWriter table_;
};

}  // namespace Hardware::VelkTunnel
