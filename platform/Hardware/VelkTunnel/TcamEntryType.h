#pragma once
// The decodings of a tunnel-termination TCAM entry, and the decoded entries.

#include <cstdint>

#include "Zonet/Ip6Addr.h"
#include "Zonet/Ip6Prefix.h"
#include "Zonet/IpAddr.h"

namespace Hardware::VelkTunnel {

enum class TcamEntryType : std::uint8_t {
   ipv4TunnelDestination = 1,
   ipv6TunnelDestination = 2,
   gre = 3,
   ipv6UnderlayMulticast = 4,
   ipv4VrfSelection = 5,
   ipv6VrfSelection = 6,
   srv6Usid = 8,
};

// Type 1: an IPv4 tunnel destination and its mask. The VRF-selection flag is
// set on the VRF-selection entries that share the TCAM (policy label not 0).
struct Ipv4TunnelDestinationTcamEntry {
   bool valid = false;
   bool vrfSelection = false;
   Zonet::IpAddr destination;
   std::uint32_t destinationMask = 0;  // the top bit masks the first address bit
   friend bool operator==(const Ipv4TunnelDestinationTcamEntry&,
                          const Ipv4TunnelDestinationTcamEntry&) = default;
};

// Type 2: an IPv6 tunnel destination and its prefix length.
struct Ipv6TunnelDestinationTcamEntry {
   bool valid = false;
   bool vrfSelection = false;
   Zonet::Ip6Addr destination;
   std::uint8_t prefixLength = 0;
   friend bool operator==(const Ipv6TunnelDestinationTcamEntry&,
                          const Ipv6TunnelDestinationTcamEntry&) = default;
};

// Type 4: an IPv6 underlay destination (a multicast group when it is one).
struct Ipv6UnderlayMulticastTcamEntry {
   bool valid = false;
   Zonet::Ip6Addr destination;
   friend bool operator==(const Ipv6UnderlayMulticastTcamEntry&,
                          const Ipv6UnderlayMulticastTcamEntry&) = default;
};

// Type 3: an IPv4 GRE tunnel's end points and the VRF it terminates in.
struct GreTcamEntry {
   bool valid = false;
   Zonet::IpAddr source;
   Zonet::IpAddr destination;
   std::uint32_t underlayVrfId = 0;
   friend bool operator==(const GreTcamEntry&, const GreTcamEntry&) = default;
};

// Type 5.
struct V4VrfSelectionTcamEntry {
   bool valid = false;
   std::uint8_t label = 0;
   std::uint8_t labelMask = 0;
   std::uint8_t tos = 0;
   std::uint8_t tosMask = 0;
   std::uint8_t protocol = 0;
   std::uint8_t protocolMask = 0;
   std::uint32_t source = 0;      // network byte order, as stored
   std::uint32_t sourceMask = 0;  // host byte order
   friend bool operator==(const V4VrfSelectionTcamEntry&, const V4VrfSelectionTcamEntry&) = default;
};

// Type 6.
struct V6VrfSelectionTcamEntry {
   bool valid = false;
   std::uint8_t label = 0;
   std::uint8_t labelMask = 0;
   std::uint8_t tos = 0;
   std::uint8_t tosMask = 0;
   friend bool operator==(const V6VrfSelectionTcamEntry&, const V6VrfSelectionTcamEntry&) = default;
};

// Type 8: an SRv6 uSID block. A stored length above 128 reads as an invalid
// entry with the default prefix.
struct Srv6UsidTcamEntry {
   bool valid = false;
   Zonet::Ip6Prefix prefix;
   std::uint8_t label = 0;
   friend bool operator==(const Srv6UsidTcamEntry&, const Srv6UsidTcamEntry&) = default;
};

// The decoded entry of each type; each type adds its line.
template <TcamEntryType T>
struct TcamEntryOf;
template <>
struct TcamEntryOf<TcamEntryType::ipv4TunnelDestination> {
   using type = Ipv4TunnelDestinationTcamEntry;
};
template <>
struct TcamEntryOf<TcamEntryType::ipv6TunnelDestination> {
   using type = Ipv6TunnelDestinationTcamEntry;
};
template <>
struct TcamEntryOf<TcamEntryType::ipv6UnderlayMulticast> {
   using type = Ipv6UnderlayMulticastTcamEntry;
};
template <>
struct TcamEntryOf<TcamEntryType::gre> {
   using type = GreTcamEntry;
};
template <>
struct TcamEntryOf<TcamEntryType::ipv4VrfSelection> {
   using type = V4VrfSelectionTcamEntry;
};
template <>
struct TcamEntryOf<TcamEntryType::ipv6VrfSelection> {
   using type = V6VrfSelectionTcamEntry;
};

template <>
struct TcamEntryOf<TcamEntryType::srv6Usid> {
   using type = Srv6UsidTcamEntry;
};

}  // namespace Hardware::VelkTunnel
