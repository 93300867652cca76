/*
 * Encodes an entry as the 24-byte record that the TCAM table's Bank::read() decodes. Both sides
 * use the same offsets, so a layout change must reach both.
 */
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTableWriter.h"

#include <cstring>

namespace Hardware::VelkTunnel {

std::array<std::byte, Ip6VrfSelectionTcamRecord::size> ip6VrfSelectionTcamRecord(
    const Ip6VrfSelectionTcamEntry& e) noexcept {
   namespace R = Ip6VrfSelectionTcamRecord;
   // Zeroed first so that bytes 5 to 7, which no field below writes, go out as 0.
   std::array<std::byte, R::size> out{};
   out[R::labelAt] = static_cast<std::byte>(e.label);
   out[R::labelMaskAt] = static_cast<std::byte>(e.labelMask);
   out[R::tosAt] = static_cast<std::byte>(e.tos);
   out[R::tosMaskAt] = static_cast<std::byte>(e.tosMask);
   out[R::prefixLengthAt] = static_cast<std::byte>(e.prefixLength);
   // The 16 address bytes start at 8 and end the record exactly at 24.
   std::memcpy(out.data() + R::sourceAt, e.source.bytes().data(), e.source.bytes().size());
   return out;
}

}  // namespace Hardware::VelkTunnel
