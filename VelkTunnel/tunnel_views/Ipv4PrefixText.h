#pragma once
// The IPv4 source-prefix text of a TCAM entry, from its address (stored in
// network byte order) and its 32-bit mask (stored in host byte order):
//  - mask 0: "0.0.0.0/0";
//  - a mask of contiguous ones from the top bit: the address with its host
//    bits cleared, "/" and the prefix length;
//  - any other mask: the address as stored, "/" and the mask, both dotted.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Zonet/IpAddr.h"

namespace Hardware::VelkTunnel {

struct Ipv4PrefixText {
   std::array<char, 32> chars{};  // "255.255.255.255/255.255.255.255" fits
   std::size_t size = 0;
   std::string_view view() const noexcept { return {chars.data(), size}; }
};

// networkOrderAddress: the entry's four address bytes as one word, read as
// they lie in memory.
Ipv4PrefixText ipv4PrefixText(std::uint32_t networkOrderAddress, std::uint32_t mask) noexcept;
// The same of an address value (the first octet its most significant byte).
Ipv4PrefixText ipv4PrefixText(Zonet::IpAddr address, std::uint32_t mask) noexcept;

}  // namespace Hardware::VelkTunnel
