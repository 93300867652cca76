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
//   +16 IPv4 destination  4 bytes, network byte order (tunnel destination and GRE entries)
//   +20 underlay VRF id   32-bit little-endian word (GRE entries)
//   +24 destination mask  32-bit little-endian word (IPv4 tunnel destination entries)
//   +28 IPv6 destination  16 bytes, network byte order (IPv6 entries)
//   +44 prefix length     of the IPv6 destination
//   +45 prefix length     of the SRv6 uSID block
//   +48 IPv6 prefix       16 bytes, network byte order (SRv6 uSID entries)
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
                               sourceMaskAt = 12, destinationAt = 16, underlayVrfIdAt = 20,
                               destinationMaskAt = 24, ip6DestinationAt = 28,
                               ip6PrefixLengthAt = 44, ip6PrefixLenAt = 45, ip6PrefixAt = 48;
// The record size the writer lays out; the other entry types use the room past
// the fields above.
inline constexpr std::uint32_t size = 64;
}  // namespace TunnelTerminationTcamRecord

class TunnelTerminationTcamTable : public AradTcamTable {
   PINDLE_HANDLES(TunnelTerminationTcamTable)

   using AradTcamTable::AradTcamTable;

   // One bank's entries, their place in the chunk checked once: what a walk
   // reads a bank through. Lives no longer than the call that made it.
   class Bank {
   public:
      std::uint32_t entries() const noexcept { return array_.entries; }
      bool isV4(std::uint32_t index) const noexcept {
         return kind(index) == TunnelTerminationTcamRecord::kindIpv4;
      }
      bool isV6(std::uint32_t index) const noexcept {
         return kind(index) == TunnelTerminationTcamRecord::kindIpv6;
      }
      // The entry decoded as type T (TcamEntryType.h).
      template <TcamEntryType T>
      typename TcamEntryOf<T>::type read(std::uint32_t index) const noexcept;

   private:
      friend class TunnelTerminationTcamTable;
      Bank(Velk::HwEntryArray array, std::uint8_t bank, TcamReadLog& log) noexcept
          : array_(array), bank_(bank), log_(&log) {}
      std::uint8_t kind(std::uint32_t index) const noexcept {
         ++log_->kindTests[bank_];
         return static_cast<std::uint8_t>(array_.firstByte(index));
      }
      template <std::size_t N>
      std::array<std::byte, N> record(std::uint32_t index) const noexcept {
         ++log_->decodes[bank_];
         std::array<std::byte, N> r;
         array_.read(index, r);
         return r;
      }

      Velk::HwEntryArray array_;
      std::uint8_t bank_;
      TcamReadLog* log_;
   };

   // The entries of every bank: 0 for an unbound or malformed table, never
   // more than its checked data hold.
   std::uint32_t entriesPerBank() const noexcept { return maxEntries(); }
   Bank bank(std::uint8_t bank) const noexcept { return Bank(entryArray(bank), bank, readLog_); }

   bool isV4TcamEntry(std::uint8_t b, std::uint32_t index) const noexcept {
      return bank(b).isV4(index);
   }
   bool isV6TcamEntry(std::uint8_t b, std::uint32_t index) const noexcept {
      return bank(b).isV6(index);
   }
   // The entry decoded as type T; the FAP type selects the chip's layout,
   // which is one for this shadow.
   template <TcamEntryType T>
   typename TcamEntryOf<T>::type readShadow(std::uint8_t b, std::uint32_t index,
                                            Velk::FapType) const noexcept {
      return bank(b).template read<T>(index);
   }

   const TcamReadLog& readLog() const noexcept { return readLog_; }
   void readLogClear() noexcept { readLog_ = {}; }

private:
   mutable TcamReadLog readLog_;
};

template <>
Ipv4TunnelDestinationTcamEntry
TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv4TunnelDestination>(
    std::uint32_t index) const noexcept;
template <>
Ipv6TunnelDestinationTcamEntry
TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv6TunnelDestination>(
    std::uint32_t index) const noexcept;
template <>
Ipv6UnderlayMulticastTcamEntry
TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv6UnderlayMulticast>(
    std::uint32_t index) const noexcept;
template <>
GreTcamEntry TunnelTerminationTcamTable::Bank::read<TcamEntryType::gre>(
    std::uint32_t index) const noexcept;
template <>
V4VrfSelectionTcamEntry TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv4VrfSelection>(
    std::uint32_t index) const noexcept;
template <>
V6VrfSelectionTcamEntry TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv6VrfSelection>(
    std::uint32_t index) const noexcept;
template <>
Srv6UsidTcamEntry TunnelTerminationTcamTable::Bank::read<TcamEntryType::srv6Usid>(
    std::uint32_t index) const noexcept;

}  // namespace Hardware::VelkTunnel
