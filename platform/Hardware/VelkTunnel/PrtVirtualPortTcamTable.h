/*
 * Extends the revisioned table shadow with one more constructor input, the LAG SPA slice, which it
 * keeps beside the base's own.
 */
#pragma once
#include <tuple>

#include "Hardware/Velk/LagSpaSlice.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The PRT virtual-port TCAM shadow of Jericho2 VXLAN BUD nodes.
class PrtVirtualPortTcamTable : public RevisionedTable {
   PINDLE_HANDLES(PrtVirtualPortTcamTable)

   PrtVirtualPortTcamTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                           const FapRevProperties::PtrConst& fapRevProperties,
                           const Velk::LagSpaSlice::PtrConst& lagSpaSlice)
       : RevisionedTable(name, velkStatus, fapRevProperties), lagSpaSlice_(lagSpaSlice) {}

   const Velk::LagSpaSlice::PtrConst& lagSpaSlice() const noexcept { return lagSpaSlice_; }
   // Hides the base's ctorArgs(), which lacks the slice: compared through that one, tables that
   // differ only in their slice would look alike. The call is not virtual, so it must be made on
   // this type. The tuple holds references and must not outlive the table.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), lagSpaSlice_);
   }

private:
   Velk::LagSpaSlice::PtrConst lagSpaSlice_;
};

// Always a new table.
PrtVirtualPortTcamTable::Ptr prtVirtualPortTcamTableFactory(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const Velk::LagSpaSlice::PtrConst& lagSpaSlice);

}  // namespace Hardware::VelkTunnel
