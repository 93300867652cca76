/*
 * Decodes one 24-byte TCAM record into an entry, field by field at the offsets of the record
 * layout, and counts the decode in the log of the table that made the bank.
 */
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTable.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace Hardware::VelkTunnel {

Ip6VrfSelectionTcamEntry Ip6VrfSelectionTcamTable::Bank::read(std::uint32_t index) const noexcept {
   namespace R = Ip6VrfSelectionTcamRecord;
   ++log_->decodes[bank_];
   std::array<std::byte, R::size> r;
   // The buffer starts uninitialised, so the fields below rely on this call to fill the whole
   // record, also for an index the bank lacks.
   array_.read(index, r);
   const auto at = [&](std::uint32_t i) { return static_cast<std::uint8_t>(r[i]); };
   Ip6VrfSelectionTcamEntry e;
   e.label = at(R::labelAt);
   e.labelMask = at(R::labelMaskAt);
   e.tos = at(R::tosAt);
   e.tosMask = at(R::tosMaskAt);
   e.prefixLength = at(R::prefixLengthAt);
   Zonet::Ip6Addr::Bytes source;
   // The address is stored in network byte order, so its bytes are copied without a swap.
   std::memcpy(source.data(), r.data() + R::sourceAt, source.size());
   e.source = Zonet::Ip6Addr(source);
   return e;
}

}  // namespace Hardware::VelkTunnel
