/*
 * Reads one LIF entry, passing the bank where the generic read takes a FAP, and decodes it as Bank
 * does.
 */
#include "Hardware/VelkTunnel/AradIhpLifTable.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace Hardware::VelkTunnel {

AradLifEntry AradIhpLifTable::lifEntry(const VelkLifIndex& lif) const noexcept {
   std::array<std::byte, aradLifEntrySize> raw;
   readEntry(lif.bank().value, lif.index(), raw);
   return decodedLifEntry(raw);
}

}  // namespace Hardware::VelkTunnel
