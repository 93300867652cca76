/*
 * Turns an address and mask into prefix text inside a fixed buffer, without allocating. The
 * raw-word overload rebuilds the address value and hands it to the other overload, which picks the
 * form from the mask and moves one write cursor through the buffer.
 */
#include "VelkTunnel/tunnel_views/Ipv4PrefixText.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace Hardware::VelkTunnel {

namespace {

char* dotted(char* at, std::uint32_t hostOrder) noexcept {
   for (int shift = 24; shift >= 0; shift -= 8) {
      at = std::to_chars(at, at + 3, (hostOrder >> shift) & 0xff).ptr;
      if (shift) *at++ = '.';
   }
   return at;
}

}  // namespace

Ipv4PrefixText ipv4PrefixText(std::uint32_t networkOrderAddress, std::uint32_t mask) noexcept {
   unsigned char octets[4];
   std::memcpy(octets, &networkOrderAddress, 4);
   // Assembling the word byte by byte gives the same result on either host endianness: bytes 10,
   // 1, 2, 3 become 0x0a010203.
   const std::uint32_t address = std::uint32_t{octets[0]} << 24 | std::uint32_t{octets[1]} << 16 |
                                 std::uint32_t{octets[2]} << 8 | octets[3];
   return ipv4PrefixText(Zonet::IpAddr(address), mask);
}

Ipv4PrefixText ipv4PrefixText(Zonet::IpAddr addressValue, std::uint32_t mask) noexcept {
   const std::uint32_t address = addressValue.value();
   Ipv4PrefixText out;
   char* at = out.chars.data();
   // Contiguous from the top: the inverted mask plus one is a power of two (or 0 for /32).
   const std::uint32_t hostBits = ~mask;
   if (mask == 0) {
      at = dotted(at, 0);
      *at++ = '/';
      *at++ = '0';
   } else if ((hostBits & (hostBits + 1)) == 0) {
      at = dotted(at, address & mask);
      *at++ = '/';
      at = std::to_chars(at, at + 2, 32 - std::countr_zero(mask)).ptr;
   } else {
      at = dotted(at, address);
      *at++ = '/';
      at = dotted(at, mask);
   }
   out.size = static_cast<std::size_t>(at - out.chars.data());
   return out;
}

}  // namespace Hardware::VelkTunnel
