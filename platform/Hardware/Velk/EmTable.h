#pragma once
// An exact-match table shadow kept as numbered slots: the system-wide array of the
// generic table layout (HwTableBase.h), each slot four key words then four payload
// words (emEntrySize bytes; a shorter entry reads zero past its end).

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::Velk {

inline constexpr std::uint32_t emKeyWords = 4;
inline constexpr std::uint32_t emPayloadWords = 4;
inline constexpr std::uint32_t emEntrySize = 4 * (emKeyWords + emPayloadWords);

// Address of a slot: the table kind, a bank and the slot number. Reads need an
// index completed with handleInitialized().
struct EmIndex {
   std::uint32_t tableKind = 0;
   std::uint8_t bank = 0;
   std::uint32_t index = 0;
   bool initialized = false;

   EmIndex() = default;
   EmIndex(std::uint32_t kind, std::uint8_t b, std::uint32_t i) noexcept
       : tableKind(kind), bank(b), index(i) {}
   void handleInitialized() noexcept { initialized = true; }
   friend auto operator<=>(const EmIndex&, const EmIndex&) = default;
};

struct EmKey {
   std::array<std::uint32_t, emKeyWords> word{};
   friend auto operator<=>(const EmKey&, const EmKey&) = default;
   std::size_t hash() const noexcept;
};

struct EmEntry {
   std::array<std::uint32_t, emKeyWords> key{};
   std::array<std::uint32_t, emPayloadWords> payload{};
   friend auto operator<=>(const EmEntry&, const EmEntry&) = default;
};

// The slot bytes of an entry, as the agent writes them.
std::array<std::byte, emEntrySize> emEntryBytes(const EmEntry& entry) noexcept;

}  // namespace Hardware::Velk

template <>
struct std::hash<Hardware::Velk::EmKey> {
   std::size_t operator()(const Hardware::Velk::EmKey& k) const noexcept { return k.hash(); }
};

namespace Hardware::Velk {

class EmTable : public VelkTunnel::RevisionedTable {
   PINDLE_HANDLES(EmTable)

   EmTable(Pindle::String name, Status::PtrConst velkStatus,
           VelkTunnel::FapRevProperties::PtrConst fapRevProperties)
       : RevisionedTable(name, velkStatus, fapRevProperties) {}

   // The entry in the slot; the default (all zero) entry for an index not
   // initialised or out of range, or an unbound or malformed table.
   EmEntry shadowEntryRead(const EmIndex& index) const noexcept;

   // Records where a key sits (the last record of a key holds).
   void emIndexIs(const EmKey& key, const EmIndex& index);
   std::optional<EmIndex> emIndex(const EmKey& key) const;
   std::size_t emIndexCount() const noexcept { return emIndex_.size(); }

private:
   Vorn::HashMap2018<EmKey, EmIndex> emIndex_;
};

}  // namespace Hardware::Velk
