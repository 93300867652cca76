#pragma once
// The tunnel agent's side of the tunnel-termination TCAM shadow
// (TunnelTerminationTcamTable.h): one entry array per bank. For tests,
// benchmarks and the example host; the library only reads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTable.h"
#include "Zonet/Ip6Addr.h"
#include "Zonet/Ip6Prefix.h"
#include "Zonet/IpAddr.h"

namespace Hardware::VelkTunnel {

// One programmed entry, as the agent holds it.
struct TunnelTerminationTcamEntryState {
   std::uint8_t kind = 0;  // TunnelTerminationTcamRecord::kindIpv4 or kindIpv6
   bool valid = false;
   std::uint8_t label = 0;
   std::uint8_t labelMask = 0;
   std::uint8_t tos = 0;
   std::uint8_t tosMask = 0;
   std::uint8_t protocol = 0;
   std::uint8_t protocolMask = 0;
   Zonet::IpAddr source;
   std::uint32_t sourceMask = 0;       // 0xffffff00 is /24
   Zonet::IpAddr destination;          // tunnel destination and GRE entries
   std::uint32_t underlayVrfId = 0;    // GRE entries
   std::uint32_t destinationMask = 0;  // IPv4 tunnel destination entries
   Zonet::Ip6Addr destination6;        // IPv6 entries
   std::uint8_t prefixLength = 0;      // of destination6
   Zonet::Ip6Prefix ip6Prefix;         // SRv6 uSID entries
   friend bool operator==(const TunnelTerminationTcamEntryState&,
                          const TunnelTerminationTcamEntryState&) = default;
};

std::array<std::byte, TunnelTerminationTcamRecord::size> tunnelTerminationTcamRecord(
    const TunnelTerminationTcamEntryState& entry) noexcept;

class TunnelTerminationTcamTableWriter {
public:
   explicit TunnelTerminationTcamTableWriter(std::uint32_t entriesPerBank)
       : table_(TunnelTerminationTcamRecord::size, entriesPerBank) {}

   std::uint32_t entriesPerBank() const noexcept { return table_.entriesPerFap(); }
   // Adds the bank's array, all entries empty (no-op when present).
   void bankIs(std::uint8_t bank) { table_.fapIs(bank); }
   // Throws std::out_of_range for an index at or past entriesPerBank.
   void entryIs(std::uint8_t bank, std::uint32_t index,
                const TunnelTerminationTcamEntryState& entry) {
      table_.entryIs(bank, index, tunnelTerminationTcamRecord(entry));
   }

   std::vector<std::byte> data() const { return table_.data(); }
   std::vector<std::byte> data(const Velk::HwTableHeader& header) const {
      return table_.data(header);
   }
   Velk::HwTableHeader header() const noexcept { return table_.header(); }

private:
   Velk::HwTableWriter table_;
};

}  // namespace Hardware::VelkTunnel
