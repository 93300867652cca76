/*
 * Describes an egress tag edit as a plain value that can be compared, ordered and hashed, so it
 * can serve as a map key.
 */
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Zonet/Hash.h"

namespace Hardware::VelkTunnel {

// What one egress VLAN-editing command does to a packet's tags.
struct EvecFormat {
   std::uint8_t tagsToRemove = 0;
   std::uint32_t innerPcpDeiSource = 0;
   std::uint32_t outerPcpDeiSource = 0;
   std::uint32_t innerVidSource = 0;
   std::uint32_t outerVidSource = 0;
   std::uint8_t innerTpidIndex = 0;
   std::uint8_t outerTpidIndex = 0;
   // Carried along as part of the format; no view shows it.
   std::uint8_t reserved = 0;

   // Both comparisons cover reserved as well, so two formats that differ only there are distinct
   // keys. Ordering goes by declaration order, tagsToRemove first; moving a field changes it.
   friend constexpr bool operator==(const EvecFormat&, const EvecFormat&) = default;
   friend constexpr auto operator<=>(const EvecFormat&, const EvecFormat&) = default;
};

}  // namespace Hardware::VelkTunnel

template <>
struct std::hash<Hardware::VelkTunnel::EvecFormat> {
   std::size_t operator()(const Hardware::VelkTunnel::EvecFormat& f) const noexcept {
      // The four byte-wide fields take bits 0 to 31 without overlap: removing 2 tags with inner
      // TPID index 1 packs to 0x102. A new field that equality compares should be mixed in here
      // too.
      std::size_t h = Zonet::hashMix(0, f.tagsToRemove | (std::uint64_t{f.innerTpidIndex} << 8) |
                                            (std::uint64_t{f.outerTpidIndex} << 16) |
                                            (std::uint64_t{f.reserved} << 24));
      h = Zonet::hashMix(h, f.innerPcpDeiSource | (std::uint64_t{f.outerPcpDeiSource} << 32));
      return Zonet::hashMix(h, f.innerVidSource | (std::uint64_t{f.outerVidSource} << 32));
   }
};
