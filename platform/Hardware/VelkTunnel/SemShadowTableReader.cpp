#include "Hardware/VelkTunnel/SemShadowTableReader.h"

namespace Hardware::VelkTunnel {

SemPayload SemShadowTableReader::payload(TolmAccel::FapId fap, const SemKey& key) const noexcept {
   if (!table_) return {};
   SemShadowTable::EntryHead head;
   std::uint64_t at = next_;
   if (at == SemShadowTable::npos || !table_->entryHead(at, head) || head.key != key.words()) {
      at = table_->find(key.words());
      if (at == SemShadowTable::npos || !table_->entryHead(at, head)) return {};
   }
   next_ = table_->nextEntry(at, head);
   return table_->payloadAt(at, head, fap);
}

SemShadowTableReader::Ptr semShadowTableReaderFactory(const SemShadowTable::PtrConst& table) {
   return Pindle::make<SemShadowTableReader>(table);
}

}  // namespace Hardware::VelkTunnel
