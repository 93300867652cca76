#pragma once
// The extended IPv6 VRF-selection TCAM shadow ("ip-vrf-select-tcam"): the
// generic table layout with one array per TCAM bank. Each record
// (docs/shadow-chunk.md):
//
//   +0  policy label  (0: the entry is empty)   +1 its mask
//   +2  TOS                                      +3 its mask
//   +4  source prefix length
//   +5  (3 bytes, 0)
//   +8  IPv6 source address, 16 bytes, network byte order
//
// A bank or index the table lacks reads as the empty entry.

#include <cstdint>

#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTable.h"
#include "Hardware/VelkTunnel/TcamReadLog.h"
#include "Zonet/Ip6Addr.h"

namespace Hardware::VelkTunnel {

namespace Ip6VrfSelectionTcamRecord {
inline constexpr std::uint32_t labelAt = 0, labelMaskAt = 1, tosAt = 2, tosMaskAt = 3,
                               prefixLengthAt = 4, sourceAt = 8;
inline constexpr std::uint32_t size = 24;
}  // namespace Ip6VrfSelectionTcamRecord

struct Ip6VrfSelectionTcamEntry {
   std::uint8_t label = 0;
   std::uint8_t labelMask = 0;
   std::uint8_t tos = 0;
   std::uint8_t tosMask = 0;
   Zonet::Ip6Addr source;
   std::uint8_t prefixLength = 0;  // as stored: may exceed 128

   bool valid() const noexcept { return label != 0; }
   friend bool operator==(const Ip6VrfSelectionTcamEntry&,
                          const Ip6VrfSelectionTcamEntry&) = default;
};

class Ip6VrfSelectionTcamTable : public Ip6VrfSelectionTable {
   PINDLE_HANDLES(Ip6VrfSelectionTcamTable)

   using Ip6VrfSelectionTable::Ip6VrfSelectionTable;

   // The entries of every bank: 0 for an unbound or malformed table, never
   // more than its checked data hold.
   std::uint32_t entriesPerBank() const noexcept { return maxEntries(); }

   // One bank's entries, their place in the chunk checked once: what a walk
   // reads a bank through. Lives no longer than the call that made it.
   class Bank {
   public:
      std::uint32_t entries() const noexcept { return array_.entries; }
      Ip6VrfSelectionTcamEntry read(std::uint32_t index) const noexcept;

   private:
      friend class Ip6VrfSelectionTcamTable;
      Bank(Velk::HwEntryArray array, std::uint16_t bank, TcamReadLog& log) noexcept
          : array_(array), bank_(static_cast<std::uint8_t>(bank)), log_(&log) {}
      Velk::HwEntryArray array_;
      std::uint8_t bank_;
      TcamReadLog* log_;
   };
   Bank bank(std::uint16_t bank) const noexcept { return Bank(entryArray(bank), bank, readLog_); }

   Ip6VrfSelectionTcamEntry readShadow(std::uint16_t b, std::uint32_t index,
                                       Velk::FapType) const noexcept {
      return bank(b).read(index);
   }

   const TcamReadLog& readLog() const noexcept { return readLog_; }
   void readLogClear() noexcept { readLog_ = {}; }

private:
   mutable TcamReadLog readLog_;
};

}  // namespace Hardware::VelkTunnel
