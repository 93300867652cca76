#pragma once
// Walks one exact-match shadow table in the table's own order. The walk reads
// the current entry in place in the mapped table; it never leaves the table's
// entry records.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemRegionFormat.h"
#include "Hardware/VelkTunnel/SemShadowTable.h"

namespace ShadowLib {

class EmShadowTableIteratorConst {
   using Table = Hardware::VelkTunnel::SemShadowTable;

public:
   // A null table gives a walk that is at its end at once.
   explicit EmShadowTableIteratorConst(Table::PtrConst table) : table_(std::move(table)) {
      if (!table_) return;
      at_ = table_->entryAt(0);
      end_ = table_->entriesEnd();
   }

   bool atEnd() const noexcept { return at_ == nullptr; }
   explicit operator bool() const noexcept { return !atEnd(); }

   // Copies the current entry's 16 raw key bytes (w0 to w3) to dest; zeros at the end.
   void key(char* dest) const noexcept {
      if (at_)
         std::memcpy(dest, at_ + Hardware::VelkTunnel::semRegion::entryKeyAt, 16);
      else
         std::memset(dest, 0, 16);
   }
   Hardware::VelkTunnel::SemKeyWords keyWords() const noexcept {
      return at_ ? Table::entryKey(at_) : Hardware::VelkTunnel::SemKeyWords{};
   }

   void doInc() noexcept {
      if (atEnd()) return;
      at_ += Hardware::VelkTunnel::semRegion::entrySize;
      if (at_ >= end_) at_ = nullptr;
   }

protected:
   // The current entry's record; null at the end.
   const std::byte* entry() const noexcept { return at_; }
   const Table::PtrConst& table() const noexcept { return table_; }

private:
   Table::PtrConst table_;
   const std::byte* at_ = nullptr;
   const std::byte* end_ = nullptr;
};

}  // namespace ShadowLib
