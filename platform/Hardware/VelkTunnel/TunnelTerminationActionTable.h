#pragma once
// The tunnel-termination TCAM action shadow ("arad-tunnel-term-1-action"): the
// generic table layout with one array per TCAM bank, each entry the action
// record (TcamActionBank.h) of the TCAM entry at the same bank and index. The
// agent side is TcamActionTableWriter.

#include <cstdint>

#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/AradTcamTable.h"
#include "Hardware/VelkTunnel/TcamActionBank.h"
#include "Hardware/VelkTunnel/TcamReadLog.h"
#include "VelkTcam/GrantStatus.h"

namespace Hardware::VelkTunnel {

class TunnelTerminationActionTable : public AradTcamTable {
   PINDLE_HANDLES(TunnelTerminationActionTable)

   using AradTcamTable::AradTcamTable;

   TcamActionBank bank(std::uint8_t bank) const noexcept {
      return TcamActionBank(entryArray(bank), bank, readLog_);
   }
   // The action value; 0 for a bank or index the table lacks. The flag and the
   // FAP type select the chip's layout, which is one for this shadow.
   std::uint32_t readShadow(std::uint8_t b, std::uint32_t index, bool,
                            Velk::FapType) const noexcept {
      return bank(b).action(index);
   }
   // The action with its kind and DIP index type; all 0 for a bank or index
   // the table lacks. The flag, FAP type and database select the chip's
   // layout, which is one for this shadow.
   TunnelTerminationAction readAction(std::uint8_t b, std::uint32_t index, bool, Velk::FapType,
                                      VelkTcam::Database) const noexcept {
      return bank(b).fullAction(index);
   }
   // The action of an IPv4 entry.
   std::uint32_t readV4ShadowEntry(std::uint8_t b, std::uint32_t index, bool,
                                   Velk::FapType) const noexcept {
      return bank(b).action(index);
   }

   // Whether the entry terminates VXLAN tunnels; false for a bank or index the
   // table lacks. One layout on every FAP type.
   bool isVxlanEntry(std::uint8_t b, std::uint32_t index, Velk::FapType) const noexcept {
      return bank(b).vxlanEntry(index);
   }

   const TcamReadLog& readLog() const noexcept { return readLog_; }
   void readLogClear() noexcept { readLog_ = {}; }

private:
   mutable TcamReadLog readLog_;
};

}  // namespace Hardware::VelkTunnel
