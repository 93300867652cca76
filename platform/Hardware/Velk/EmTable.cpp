/*
 * Converts exact-match entries to and from slot bytes, and remembers which slot a key sits in.
 * Finding an entry by key takes two steps: emIndex gives the address, then shadowEntryRead fetches
 * the contents.
 */
#include "Hardware/Velk/EmTable.h"

#include <cstring>

namespace Hardware::Velk {

std::size_t EmKey::hash() const noexcept {
   std::size_t h = 0;
   // Multiplying before each XOR makes the hash depend on word order.
   for (std::uint32_t w : word) h = h * 1000003u ^ std::hash<std::uint32_t>{}(w);
   return h;
}

std::array<std::byte, emEntrySize> emEntryBytes(const EmEntry& entry) noexcept {
   std::array<std::byte, emEntrySize> out;
   // Key words fill bytes 0 to 15 and payload words 16 to 31, in host byte order; shadowEntryRead
   // relies on the same split.
   std::memcpy(out.data(), entry.key.data(), 4 * emKeyWords);
   std::memcpy(out.data() + 4 * emKeyWords, entry.payload.data(), 4 * emPayloadWords);
   return out;
}

EmEntry EmTable::shadowEntryRead(const EmIndex& index) const noexcept {
   EmEntry entry;
   if (!index.initialized) return entry;
   std::array<std::byte, emEntrySize> raw;
   if (!readEntry(systemWideFap, index.index, raw)) return entry;
   std::memcpy(entry.key.data(), raw.data(), 4 * emKeyWords);
   std::memcpy(entry.payload.data(), raw.data() + 4 * emKeyWords, 4 * emPayloadWords);
   return entry;
}

void EmTable::emIndexIs(const EmKey& key, const EmIndex& index) {
   emIndex_.insertOrAssign(key, index);
}

std::optional<EmIndex> EmTable::emIndex(const EmKey& key) const {
   const EmIndex* i = emIndex_.get(key);
   return i ? std::optional<EmIndex>(*i) : std::nullopt;
}

}  // namespace Hardware::Velk
