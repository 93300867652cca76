#pragma once
// The tunnel-termination TCAM shadow ("arad-tunnel-term-2-tcam"). It uses the
// generic table layout (HwTableBase.h) with one entry array per TCAM bank:
// the directory word of an array is its bank. Each record (docs/shadow-chunk.md):
//
//   +0  kind           0 empty, 4 IPv4 key, 6 IPv6 key
//   +1  valid          non-zero when the entry is in use
//   +2  policy label   +3 its mask
//   +4  TOS            +5 its mask
//   +6  IP protocol    +7 its mask
//   +8  IPv4 source    4 bytes, network byte order
//   +12 source mask    32-bit little-endian word (host order)
//
// A record shorter than what a decoding reads is zero past its end; a bank or
// index the table lacks reads as the empty entry.

#include <array>
#include <cstddef>
#include <cstdint>

#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/AradTcamTable.h"
#include "Hardware/VelkTunnel/TcamEntryType.h"
#include "Hardware/VelkTunnel/TcamReadLog.h"

namespace Hardware::VelkTunnel {

namespace TunnelTerminationTcamRecord {
inline constexpr std::uint8_t kindIpv4 = 4;
inline constexpr std::uint8_t kindIpv6 = 6;
inline constexpr std::uint32_t kindAt = 0, validAt = 1, labelAt = 2, labelMaskAt = 3, tosAt = 4,
                               tosMaskAt = 5, protocolAt = 6, protocolMaskAt = 7, sourceAt = 8,
                               sourceMaskAt = 12;
// The record size the writer lays out; the other entry types use the room past
// the fields above.
inline constexpr std::uint32_t size = 64;
}  // namespace TunnelTerminationTcamRecord

class TunnelTerminationTcamTable : public AradTcamTable {
   PINDLE_HANDLES(TunnelTerminationTcamTable)

   using AradTcamTable::AradTcamTable;

   // The entries of every bank: 0 for an unbound or malformed table, never
   // more than its checked data hold.
   std::uint32_t entriesPerBank() const noexcept { return maxEntries(); }
   bool isV4TcamEntry(std::uint8_t bank, std::uint32_t index) const noexcept;
   bool isV6TcamEntry(std::uint8_t bank, std::uint32_t index) const noexcept;

   // The entry decoded as type T (TcamEntryType.h); the FAP type selects the
   // chip's layout, which is one for this shadow.
   template <TcamEntryType T>
   typename TcamEntryOf<T>::type readShadow(std::uint8_t bank, std::uint32_t index,
                                            Velk::FapType fapType) const noexcept;

   const TcamReadLog& readLog() const noexcept { return readLog_; }
   void readLogClear() noexcept { readLog_ = {}; }

private:
   std::uint8_t kind(std::uint8_t bank, std::uint32_t index) const noexcept;
   template <std::size_t N>
   std::array<std::byte, N> record(std::uint8_t bank, std::uint32_t index) const noexcept;

   mutable TcamReadLog readLog_;
};

template <>
V4VrfSelectionTcamEntry TunnelTerminationTcamTable::readShadow<TcamEntryType::ipv4VrfSelection>(
    std::uint8_t bank, std::uint32_t index, Velk::FapType fapType) const noexcept;
template <>
V6VrfSelectionTcamEntry TunnelTerminationTcamTable::readShadow<TcamEntryType::ipv6VrfSelection>(
    std::uint8_t bank, std::uint32_t index, Velk::FapType fapType) const noexcept;

}  // namespace Hardware::VelkTunnel
