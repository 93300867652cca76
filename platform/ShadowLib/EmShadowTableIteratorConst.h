#pragma once
// Walks one exact-match shadow table in the table's own order.

#include <cstdint>

#include "Hardware/VelkTunnel/SemKey.h"
#include "Hardware/VelkTunnel/SemShadowTable.h"

namespace ShadowLib {

class EmShadowTableIteratorConst {
public:
   // A null table gives a walk that is at its end at once.
   explicit EmShadowTableIteratorConst(Hardware::VelkTunnel::SemShadowTable::PtrConst table);

   bool atEnd() const noexcept { return at_ == Hardware::VelkTunnel::SemShadowTable::npos; }
   explicit operator bool() const noexcept { return !atEnd(); }

   // Copies the current entry's 16 raw key bytes (w0 to w3) to dest; zeros at the end.
   void key(char* dest) const noexcept;
   const Hardware::VelkTunnel::SemKeyWords& keyWords() const noexcept { return head_.key; }
   void doInc() noexcept;

protected:
   const Hardware::VelkTunnel::SemShadowTable::EntryHead& head() const noexcept { return head_; }

private:
   void settle() noexcept;

   Hardware::VelkTunnel::SemShadowTable::PtrConst table_;
   std::uint64_t at_ = Hardware::VelkTunnel::SemShadowTable::npos;
   std::uint64_t index_ = 0;
   Hardware::VelkTunnel::SemShadowTable::EntryHead head_;
};

}  // namespace ShadowLib
