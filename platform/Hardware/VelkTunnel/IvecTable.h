/*
 * Joins a revisioned hardware table with the command formats stored by IVEC index. The formats
 * live in the shared entries object, not in the table, so one added through ivecEntries() is seen
 * by every holder of that object.
 */
#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/IvecEntries.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The ingress VLAN-editing command table shadow.
class IvecTable : public RevisionedTable {
   PINDLE_HANDLES(IvecTable)

   IvecTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
             const FapRevProperties::PtrConst& fapRevProperties,
             const IvecEntries::Ptr& ivecEntries)
       : RevisionedTable(name, velkStatus, fapRevProperties), ivecEntries_(ivecEntries) {}

   const IvecEntries::Ptr& ivecEntries() const noexcept { return ivecEntries_; }
   auto ctorArgs() const noexcept {
      // Compares the entries by their handle, beside the base's three arguments; the references
      // end with the table.
      return std::tie(name(), velkStatus(), fapRevProperties(), ivecEntries_);
   }

private:
   IvecEntries::Ptr ivecEntries_;
};

}  // namespace Hardware::VelkTunnel
