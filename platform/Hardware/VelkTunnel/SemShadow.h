#pragma once
// The exact-match (ISEM/ESEM) shadow: one table per key type, read from the
// table-manager region of the shadow chunk. A key type without a table has no
// entries.

#include <cstdint>

#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemShadowTable.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::VelkTunnel {

class SemShadow : public Pindle::Node {
   PINDLE_HANDLES(SemShadow)

   using TableColl = Vorn::HashMap2018<SemKeyType, SemShadowTable::Ptr>;

   explicit SemShadow(Pindle::String name) : name_(std::move(name)) {}
   const Pindle::String& name() const noexcept { return name_; }

   // The table of a key type; null when there is none.
   SemShadowTable::PtrConst table(SemKeyType keyType) const {
      const SemShadowTable::Ptr* t = table_.get(keyType);
      return t ? SemShadowTable::PtrConst(*t) : SemShadowTable::PtrConst();
   }
   bool tableHas(SemKeyType keyType) const { return table_.contains(keyType); }
   void tableIs(SemKeyType keyType, SemShadowTable::Ptr table) {
      table_.insertOrAssign(keyType, std::move(table));
   }
   void tableDel(SemKeyType keyType) { table_.erase(keyType); }
   void tableDelAll() { table_.clear(); }
   const TableColl& tables() const noexcept { return table_; }

private:
   Pindle::String name_;
   TableColl table_;
};

}  // namespace Hardware::VelkTunnel
