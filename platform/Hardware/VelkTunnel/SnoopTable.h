/*
 * Extends a revisioned table with one more handle, the internal recirc mapping. The constructor
 * passes the name and the two status handles down to the base and keeps the mapping here; the
 * factory takes the same four values.
 */
#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/InternalRecircMapping.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The snoop table shadow of Jericho2 VXLAN BUD nodes.
class SnoopTable : public RevisionedTable {
   PINDLE_HANDLES(SnoopTable)

   SnoopTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
              const FapRevProperties::PtrConst& fapRevProperties,
              const InternalRecircMapping::PtrConst& internalRecircMapping)
       : RevisionedTable(name, velkStatus, fapRevProperties),
         internalRecircMapping_(internalRecircMapping) {}

   const InternalRecircMapping::PtrConst& internalRecircMapping() const noexcept {
      return internalRecircMapping_;
   }
   // Ties the arguments in the constructor's parameter order, so a change to one needs the same
   // change in the other. The tuple holds references and must not outlive the table.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), internalRecircMapping_);
   }

private:
   InternalRecircMapping::PtrConst internalRecircMapping_;
};

// Always a new table.
SnoopTable::Ptr snoopTableFactory(const Pindle::String& name,
                                  const Velk::Status::PtrConst& velkStatus,
                                  const FapRevProperties::PtrConst& fapRevProperties,
                                  const InternalRecircMapping::PtrConst& internalRecircMapping);

}  // namespace Hardware::VelkTunnel
