/*
 * Decodes fixed-layout TCAM records into typed entries, with one Bank::read specialisation per
 * entry type. Each copies the start of a record, up to at least its last field, into a local array
 * through record, which also counts the decode in the table's read log, and then picks the fields
 * out at the TunnelTerminationTcamRecord offsets. None of them looks at the kind byte: telling
 * IPv4 from IPv6 records is left to isV4 and isV6.
 */
#include "Hardware/VelkTunnel/TunnelTerminationTcamTable.h"

#include <cstring>

namespace Hardware::VelkTunnel {

namespace R = TunnelTerminationTcamRecord;

namespace {

// There is no bounds check, so the N a caller gives record must cover each offset it reads.
template <std::size_t N>
std::uint8_t byteAt(const std::array<std::byte, N>& r, std::uint32_t at) noexcept {
   return static_cast<std::uint8_t>(r[at]);
}

template <std::size_t N>
std::uint32_t wordAt(const std::array<std::byte, N>& r, std::uint32_t at) noexcept {
   std::uint32_t w;
   // Keeps the host's byte order, in which the writer stores masks and VRF ids; copying also means
   // the offset needs no alignment.
   std::memcpy(&w, r.data() + at, 4);
   return w;
}

// An IPv4 address stored in network byte order.
template <std::size_t N>
Zonet::IpAddr addressAt(const std::array<std::byte, N>& r, std::uint32_t at) noexcept {
   std::uint32_t v = 0;
   // Most significant byte first: 10, 1, 2, 3 gives 0x0a010203 on a host of either byte order.
   for (std::uint32_t i = 0; i < 4; ++i) v = v << 8 | byteAt(r, at + i);
   return Zonet::IpAddr(v);
}

template <std::size_t N>
Zonet::Ip6Addr ip6AddressAt(const std::array<std::byte, N>& r, std::uint32_t at) noexcept {
   Zonet::Ip6Addr::Bytes b;
   std::memcpy(b.data(), r.data() + at, b.size());
   return Zonet::Ip6Addr(b);
}

}  // namespace

// The VRF-selection entries of the TCAM are the ones with a policy label.
template <>
Ipv4TunnelDestinationTcamEntry
TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv4TunnelDestination>(
    std::uint32_t index) const noexcept {
   // 24 + 4 = 28 bytes, ending with the destination mask.
   const auto r = record<R::destinationMaskAt + 4>(index);
   Ipv4TunnelDestinationTcamEntry e;
   e.valid = byteAt(r, R::validAt) != 0;
   e.vrfSelection = byteAt(r, R::labelAt) != 0;
   e.destination = addressAt(r, R::destinationAt);
   e.destinationMask = wordAt(r, R::destinationMaskAt);
   return e;
}

template <>
Ipv6TunnelDestinationTcamEntry
TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv6TunnelDestination>(
    std::uint32_t index) const noexcept {
   // 44 + 1 = 45 bytes: the prefix length is the last byte copied.
   const auto r = record<R::ip6PrefixLengthAt + 1>(index);
   Ipv6TunnelDestinationTcamEntry e;
   e.valid = byteAt(r, R::validAt) != 0;
   e.vrfSelection = byteAt(r, R::labelAt) != 0;
   e.destination = ip6AddressAt(r, R::ip6DestinationAt);
   e.prefixLength = byteAt(r, R::ip6PrefixLengthAt);
   return e;
}

template <>
Ipv6UnderlayMulticastTcamEntry
TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv6UnderlayMulticast>(
    std::uint32_t index) const noexcept {
   const auto r = record<R::ip6DestinationAt + 16>(index);
   Ipv6UnderlayMulticastTcamEntry e;
   e.valid = byteAt(r, R::validAt) != 0;
   e.destination = ip6AddressAt(r, R::ip6DestinationAt);
   return e;
}

template <>
GreTcamEntry TunnelTerminationTcamTable::Bank::read<TcamEntryType::gre>(
    std::uint32_t index) const noexcept {
   // 24 bytes end just after the underlay VRF id (20 + 4); a field at a higher offset needs a
   // larger N.
   const auto r = record<24>(index);
   GreTcamEntry e;
   e.valid = byteAt(r, R::validAt) != 0;
   e.source = addressAt(r, R::sourceAt);
   e.destination = addressAt(r, R::destinationAt);
   e.underlayVrfId = wordAt(r, R::underlayVrfIdAt);
   return e;
}

template <>
V4VrfSelectionTcamEntry TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv4VrfSelection>(
    std::uint32_t index) const noexcept {
   const auto r = record<16>(index);
   V4VrfSelectionTcamEntry e;
   e.valid = byteAt(r, R::validAt) != 0;
   e.label = byteAt(r, R::labelAt);
   e.labelMask = byteAt(r, R::labelMaskAt);
   e.tos = byteAt(r, R::tosAt);
   e.tosMask = byteAt(r, R::tosMaskAt);
   e.protocol = byteAt(r, R::protocolAt);
   e.protocolMask = byteAt(r, R::protocolMaskAt);
   std::memcpy(&e.source, r.data() + R::sourceAt, 4);
   e.sourceMask = wordAt(r, R::sourceMaskAt);
   return e;
}

template <>
V6VrfSelectionTcamEntry TunnelTerminationTcamTable::Bank::read<TcamEntryType::ipv6VrfSelection>(
    std::uint32_t index) const noexcept {
   // The last field read is the TOS mask at 5, so 8 bytes are enough.
   const auto r = record<8>(index);
   V6VrfSelectionTcamEntry e;
   e.valid = byteAt(r, R::validAt) != 0;
   e.label = byteAt(r, R::labelAt);
   e.labelMask = byteAt(r, R::labelMaskAt);
   e.tos = byteAt(r, R::tosAt);
   e.tosMask = byteAt(r, R::tosMaskAt);
   return e;
}

template <>
Srv6UsidTcamEntry TunnelTerminationTcamTable::Bank::read<TcamEntryType::srv6Usid>(
    std::uint32_t index) const noexcept {
   const auto r = record<R::ip6PrefixAt + 16>(index);
   Srv6UsidTcamEntry e;
   // Offset 45, the length of the uSID block, not ip6PrefixLengthAt (44), which belongs to the
   // IPv6 destination.
   const std::uint8_t len = byteAt(r, R::ip6PrefixLenAt);
   // Returns before a field is set, so a record with an impossible length gives the default entry
   // and Ip6Prefix is not built from it.
   if (len > Zonet::Ip6Prefix::maxLen) return e;
   e.valid = byteAt(r, R::validAt) != 0;
   e.label = byteAt(r, R::labelAt);
   Zonet::Ip6Addr::Bytes a;
   for (std::uint32_t i = 0; i < a.size(); ++i) a[i] = byteAt(r, R::ip6PrefixAt + i);
   e.prefix = Zonet::Ip6Prefix(Zonet::Ip6Addr(a), len);
   return e;
}

}  // namespace Hardware::VelkTunnel
