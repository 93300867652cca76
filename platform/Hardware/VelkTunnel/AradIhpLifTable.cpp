#include "Hardware/VelkTunnel/AradIhpLifTable.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace Hardware::VelkTunnel {

namespace {

// Type, a word not read, then the five data words as word pairs, low word first.
AradLifEntry decoded(const std::array<std::uint32_t, aradLifEntrySize / 4>& w) noexcept {
   AradLifEntry::Dwords dwords;
   for (std::size_t i = 0; i < dwords.size(); ++i)
      dwords[i] = std::uint64_t{w[2 + 2 * i]} | std::uint64_t{w[3 + 2 * i]} << 32;
   return AradLifEntry(w[0], dwords);
}

}  // namespace

AradLifEntry AradIhpLifTable::lifEntry(const VelkLifIndex& lif) const noexcept {
   return decoded(entryWords<aradLifEntrySize / 4>(lif.bank().value, lif.index()));
}

AradLifEntry AradIhpLifTable::Bank::lifEntry(std::uint32_t index) const noexcept {
   std::array<std::byte, aradLifEntrySize> raw;
   array_.read(index, raw);
   std::array<std::uint32_t, aradLifEntrySize / 4> words;
   std::memcpy(words.data(), raw.data(), raw.size());
   return decoded(words);
}

}  // namespace Hardware::VelkTunnel
