#pragma once
// Walks one exact-match shadow table in the table's own order.

#include <cstdint>
#include <cstring>

#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemShadowTable.h"

namespace ShadowLib {

class EmShadowTableIteratorConst {
   using Table = Hardware::VelkTunnel::SemShadowTable;

public:
   // A null table gives a walk that is at its end at once.
   explicit EmShadowTableIteratorConst(Table::PtrConst table) : table_(std::move(table)) {
      if (table_ && table_->entryHead(0, head_)) at_ = 0;
   }

   bool atEnd() const noexcept { return at_ == Table::npos; }
   explicit operator bool() const noexcept { return !atEnd(); }

   // Copies the current entry's 16 raw key bytes (w0 to w3) to dest; zeros at the end.
   void key(char* dest) const noexcept {
      std::memcpy(dest, &head_.key01, 8);
      std::memcpy(dest + 8, &head_.key23, 8);
   }
   Hardware::VelkTunnel::SemKeyWords keyWords() const noexcept { return head_.key(); }

   void doInc() noexcept {
      if (atEnd()) return;
      if (!table_->entryHead(++at_, head_)) at_ = Table::npos;
   }

protected:
   const Table::EntryHead& head() const noexcept { return head_; }
   const Table::PtrConst& table() const noexcept { return table_; }

private:
   Table::PtrConst table_;
   std::uint64_t at_ = Table::npos;  // the current entry's index
   Table::EntryHead head_;
};

}  // namespace ShadowLib
