/*
 * Lays out one programmed entry as the 64-byte record that Bank::read decodes, so the offsets and
 * byte orders here must match those used there. Each field is written whatever the entry's kind,
 * leaving it to the reader to choose which ones count.
 */
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"

#include <cstring>

namespace Hardware::VelkTunnel {

std::array<std::byte, TunnelTerminationTcamRecord::size> tunnelTerminationTcamRecord(
    const TunnelTerminationTcamEntryState& e) noexcept {
   namespace R = TunnelTerminationTcamRecord;
   // Zeroed first, so bytes no field covers, such as 46 and 47, are 0 and equal entries give equal
   // records.
   std::array<std::byte, R::size> out{};
   const auto put = [&](std::uint32_t at, std::uint8_t v) { out[at] = static_cast<std::byte>(v); };
   put(R::kindAt, e.kind);
   put(R::validAt, e.valid ? 1 : 0);
   put(R::labelAt, e.label);
   put(R::labelMaskAt, e.labelMask);
   put(R::tosAt, e.tos);
   put(R::tosMaskAt, e.tosMask);
   put(R::protocolAt, e.protocol);
   put(R::protocolMaskAt, e.protocolMask);
   // The address in network byte order, the mask as a host-order word.
   for (int i = 0; i < 4; ++i) put(R::sourceAt + i, (e.source.value() >> (24 - 8 * i)) & 0xff);
   std::memcpy(out.data() + R::sourceMaskAt, &e.sourceMask, 4);
   for (int i = 0; i < 4; ++i) {
      put(R::destinationAt + i, (e.destination.value() >> (24 - 8 * i)) & 0xff);
   }
   // Copied in host order, as wordAt reads it back.
   std::memcpy(out.data() + R::underlayVrfIdAt, &e.underlayVrfId, 4);
   std::memcpy(out.data() + R::destinationMaskAt, &e.destinationMask, 4);
   std::memcpy(out.data() + R::ip6DestinationAt, e.destination6.bytes().data(), 16);
   put(R::ip6PrefixLengthAt, e.prefixLength);
   const auto& a = e.ip6Prefix.address().bytes();
   for (std::uint32_t i = 0; i < a.size(); ++i) put(R::ip6PrefixAt + i, a[i]);
   put(R::ip6PrefixLenAt, e.ip6Prefix.len());
   return out;
}

}  // namespace Hardware::VelkTunnel
