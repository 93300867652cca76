/*
 * Turns an entry into its 48 shadow bytes and stores them in the table under the LIF's bank and
 * index.
 */
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"

#include <cstring>

namespace Hardware::VelkTunnel {

std::array<std::byte, aradLifEntrySize> aradLifEntryBytes(const AradLifEntry& entry) noexcept {
   // Zero-filled because nothing below writes bytes 4 to 7.
   std::array<std::byte, aradLifEntrySize> out{};
   const std::uint32_t type = entry.lifType();
   std::memcpy(out.data(), &type, 4);
   for (std::size_t i = 0; i < entry.dwords().size(); ++i) {
      const std::uint64_t d = entry.dwords()[i];
      // Low half first: dword1 puts its low half at byte 16 and its high half at 20.
      const std::uint32_t low = static_cast<std::uint32_t>(d),
                          high = static_cast<std::uint32_t>(d >> 32);
      std::memcpy(out.data() + 8 + 8 * i, &low, 4);
      std::memcpy(out.data() + 12 + 8 * i, &high, 4);
   }
   return out;
}

void AradIhpLifTableWriter::lifEntryIs(const VelkLifIndex& lif, const AradLifEntry& entry) {
   table_.entryIs(lif.bank().value, lif.index(), aradLifEntryBytes(entry));
}

}  // namespace Hardware::VelkTunnel
