#pragma once
// One exact-match table of the SEM shadow, read in place from the
// table-manager region. Making one checks the table header against the table's
// extent; every entry read is bounds-checked against it, so a table or an
// entry out of bounds reads as absent.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "Pindle/Ptr.h"
#include "ShadowLib/TableManager.h"
#include "TolmAccel/FapId.h"
#include "TolmAccel/Fapmask.h"

namespace Hardware::VelkTunnel {

class SemShadowTable : public Pindle::Node {
   PINDLE_HANDLES(SemShadowTable)

   // tableBytes lies inside the region of manager, which keeps the chunk mapped.
   SemShadowTable(SemKeyType keyType, ShadowLib::TableManager::PtrConst manager,
                  std::span<const std::byte> tableBytes);

   SemKeyType keyType() const noexcept { return keyType_; }
   // False when the table header does not fit its extent: the table is empty.
   bool valid() const noexcept { return valid_; }
   // The header's entry count (0 for an invalid table); a walk stops there or
   // at the end of the entries area, whichever comes first.
   std::uint32_t entryCount() const noexcept { return entryCount_; }

   // Entry access for the reader and the walk. Offsets count in the entries area.
   static constexpr std::uint64_t npos = ~std::uint64_t{0};
   struct EntryHead {
      SemKeyWords key{};
      std::array<std::uint32_t, 4> mask{};
      std::uint32_t payloadCount = 0;
      TolmAccel::Fapmask fapmask() const noexcept {
         return TolmAccel::Fapmask(mask[0] | (std::uint64_t{mask[1]} << 32),
                                   mask[2] | (std::uint64_t{mask[3]} << 32));
      }
   };
   std::uint64_t firstEntry() const noexcept { return entryCount_ ? 0 : npos; }
   // The entry at, with its payloads, lies inside the entries area; head is
   // filled (zeroed when false).
   bool entryHead(std::uint64_t at, EntryHead& head) const noexcept;
   // The entry after the one at (whose head was read), npos past the area.
   std::uint64_t nextEntry(std::uint64_t at, const EntryHead& head) const noexcept;
   // The entry holding exactly these key words, npos when there is none.
   std::uint64_t find(const SemKeyWords& key) const noexcept;
   // The payload of the entry at on fap; the default payload when the entry
   // does not hold fap or its payload count does not match its mask.
   SemPayload payloadAt(std::uint64_t at, const EntryHead& head,
                        TolmAccel::FapId fap) const noexcept;

private:
   std::uint32_t slot(std::uint64_t i) const noexcept;

   SemKeyType keyType_;
   ShadowLib::TableManager::PtrConst manager_;
   bool valid_ = false;
   std::uint32_t entryCount_ = 0;
   std::uint64_t slotCount_ = 0;
   std::uint64_t maxProbe_ = 0;
   std::span<const std::byte> slots_;
   std::span<const std::byte> entries_;
};

}  // namespace Hardware::VelkTunnel
