/*
 * Ties the entries object of the FHEI IVE-size registers to a revisioned hardware table. The base
 * takes the name, chip status and revision properties, and this class adds the entries handle, so
 * that ctorArgs() gives back the whole set the table was built with.
 */
#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/FheiIveSizeRegEntries.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The FHEI IVE-size register shadow.
class FheiIveSizeTable : public RevisionedTable {
   PINDLE_HANDLES(FheiIveSizeTable)

   FheiIveSizeTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                    const FapRevProperties::PtrConst& fapRevProperties,
                    const FheiIveSizeRegEntries::Ptr& fheiIveSizeRegEntries)
       : RevisionedTable(name, velkStatus, fapRevProperties),
         fheiIveSizeRegEntries_(fheiIveSizeRegEntries) {}

   const FheiIveSizeRegEntries::Ptr& fheiIveSizeRegEntries() const noexcept {
      return fheiIveSizeRegEntries_;
   }
   auto ctorArgs() const noexcept {
      // The tuple holds references, not copies, so it must not outlive the table.
      return std::tie(name(), velkStatus(), fapRevProperties(), fheiIveSizeRegEntries_);
   }

private:
   FheiIveSizeRegEntries::Ptr fheiIveSizeRegEntries_;
};

}  // namespace Hardware::VelkTunnel
