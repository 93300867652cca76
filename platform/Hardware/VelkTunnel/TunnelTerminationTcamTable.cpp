#include "Hardware/VelkTunnel/TunnelTerminationTcamTable.h"

#include <cstring>

namespace Hardware::VelkTunnel {

namespace R = TunnelTerminationTcamRecord;

namespace {

template <std::size_t N>
std::uint8_t byteAt(const std::array<std::byte, N>& r, std::uint32_t at) noexcept {
   return static_cast<std::uint8_t>(r[at]);
}

template <std::size_t N>
std::uint32_t wordAt(const std::array<std::byte, N>& r, std::uint32_t at) noexcept {
   std::uint32_t w;
   std::memcpy(&w, r.data() + at, 4);
   return w;
}

}  // namespace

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
   const auto r = record<8>(index);
   V6VrfSelectionTcamEntry e;
   e.valid = byteAt(r, R::validAt) != 0;
   e.label = byteAt(r, R::labelAt);
   e.labelMask = byteAt(r, R::labelMaskAt);
   e.tos = byteAt(r, R::tosAt);
   e.tosMask = byteAt(r, R::tosMaskAt);
   return e;
}

}  // namespace Hardware::VelkTunnel
