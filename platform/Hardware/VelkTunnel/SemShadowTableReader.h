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
   // table with a key of another class. The answer depends on the key and the
   // FAP only, never on an earlier read, also in a region holding a key twice.
   SemPayload payload(TolmAccel::FapId fap, const SemKey& key) const noexcept {
      if (!table_) return {};
      const std::uint64_t i = table_->find(key.words());
      return i == SemShadowTable::npos ? SemPayload{} : table_->payloadOfChecked(i, fap);
   }

   // SemShadowTable's hints: stage 0 the key's slot, 1 its entry.
   void prefetch(const SemKey& key, int stage) const noexcept {
      if (!table_) return;
      if (stage == 0) {
         table_->prefetchSlot(key.words());
      } else {
         table_->prefetchEntry(key.words());
      }
   }

private:
   SemShadowTable::PtrConst table_;
};

SemShadowTableReader::Ptr semShadowTableReaderFactory(const SemShadowTable::PtrConst& table);

}  // namespace Hardware::VelkTunnel
