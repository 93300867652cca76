#pragma once
// Keyed reads of one exact-match table: the payload of a key on a FAP.

#include <cstdint>

#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemPayload.h"
#include "Hardware/VelkTunnel/SemShadowTable.h"
#include "Pindle/Ptr.h"
#include "TolmAccel/FapId.h"

namespace Hardware::VelkTunnel {

class SemShadowTableReader : public Pindle::Node {
   PINDLE_HANDLES(SemShadowTableReader)

   // A null table gives a reader with no entries.
   explicit SemShadowTableReader(SemShadowTable::PtrConst table) : table_(std::move(table)) {}

   const SemShadowTable::PtrConst& table() const noexcept { return table_; }

   // The payload stored for the key's four words on fap; the default payload
   // when there is none. The key type is not compared: a view may read one
   // table with a key of another class. Inline: a walk calls it once per entry.
   SemPayload payload(TolmAccel::FapId fap, const SemKey& key) const noexcept {
      if (!table_) return {};
      std::uint64_t i = next_;
      if (!table_->entryHasKey(i, key.words())) [[unlikely]] {
         i = table_->find(key.words());
         if (i == SemShadowTable::npos) return {};
      }
      next_ = i + 1;
      return table_->payloadOfChecked(i, fap);
   }

private:
   SemShadowTable::PtrConst table_;
   // The entry after the last one found: a walk reads the entries in the
   // table's order, so its next read is found without hashing.
   mutable std::uint64_t next_ = SemShadowTable::npos;
};

SemShadowTableReader::Ptr semShadowTableReaderFactory(const SemShadowTable::PtrConst& table);

}  // namespace Hardware::VelkTunnel
