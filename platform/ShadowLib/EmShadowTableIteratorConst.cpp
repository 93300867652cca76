#include "ShadowLib/EmShadowTableIteratorConst.h"

#include <cstring>

namespace ShadowLib {

using Hardware::VelkTunnel::SemShadowTable;

EmShadowTableIteratorConst::EmShadowTableIteratorConst(SemShadowTable::PtrConst table)
    : table_(std::move(table)) {
   if (table_) at_ = table_->firstEntry();
   settle();
}

// Reads the head of the entry at at_, or ends the walk when there is none
// within the table's count and entries area.
void EmShadowTableIteratorConst::settle() noexcept {
   if (at_ != SemShadowTable::npos &&
       (index_ >= table_->entryCount() || !table_->entryHead(at_, head_))) {
      at_ = SemShadowTable::npos;
   }
   if (at_ == SemShadowTable::npos) head_ = SemShadowTable::EntryHead{};
}

void EmShadowTableIteratorConst::key(char* dest) const noexcept {
   std::memcpy(dest, head_.key.data(), sizeof head_.key);
}

void EmShadowTableIteratorConst::doInc() noexcept {
   if (atEnd()) return;
   at_ = table_->nextEntry(at_, head_);
   ++index_;
   settle();
}

}  // namespace ShadowLib
