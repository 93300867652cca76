#include "Hardware/VelkTunnel/AradIhpLifTable.h"

namespace Hardware::VelkTunnel {

AradLifEntry AradIhpLifTable::lifEntry(const VelkLifIndex& lif) const noexcept {
   // Type, a word not read, then the five data words as word pairs, low word first.
   const auto w = entryWords<aradLifEntrySize / 4>(lif.bank().value, lif.index());
   AradLifEntry::Dwords dwords;
   for (std::size_t i = 0; i < dwords.size(); ++i)
      dwords[i] = std::uint64_t{w[2 + 2 * i]} | std::uint64_t{w[3 + 2 * i]} << 32;
   return AradLifEntry(w[0], dwords);
}

}  // namespace Hardware::VelkTunnel
