#pragma once
// The extended IPv6 VRF-selection action shadow ("ip-vrf-select-action"): the
// generic table layout with one array per TCAM bank of 32-bit little-endian
// actions, bits 0-15 the TE VRF id and bits 16-31 the LEM VRF id. The agent
// side is TcamActionTableWriter.

#include <cstdint>

#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTable.h"
#include "Hardware/VelkTunnel/TcamActionBank.h"
#include "Hardware/VelkTunnel/TcamReadLog.h"

namespace Hardware::VelkTunnel {

class Ip6VrfSelectionActionTable : public Ip6VrfSelectionTable {
   PINDLE_HANDLES(Ip6VrfSelectionActionTable)

   using Ip6VrfSelectionTable::Ip6VrfSelectionTable;

   TcamActionBank bank(std::uint16_t bank) const noexcept {
      return TcamActionBank(entryArray(bank), bank, readLog_);
   }
   // The action value; 0 for a bank or index the table lacks.
   std::uint32_t readShadow(std::uint16_t b, std::uint32_t index, Velk::FapType) const noexcept {
      return bank(b).action(index);
   }

   const TcamReadLog& readLog() const noexcept { return readLog_; }
   void readLogClear() noexcept { readLog_ = {}; }

private:
   mutable TcamReadLog readLog_;
};

}  // namespace Hardware::VelkTunnel
