/*
 * Ties a revisioned table shadow to the TCAM hardware status it is read with. The base takes the
 * name, the Velk status and the FAP revision properties; this class adds only the status handle.
 */
#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/AradTcamHwStatus.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// A tunnel-termination TCAM or action table shadow, read with the TCAM hardware status.
class AradTcamTable : public RevisionedTable {
   PINDLE_HANDLES(AradTcamTable)

   AradTcamTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                 const FapRevProperties::PtrConst& fapRevProperties,
                 const AradTcamHwStatus::Ptr& aradTcamHwStatus)
       : RevisionedTable(name, velkStatus, fapRevProperties), aradTcamHwStatus_(aradTcamHwStatus) {}

   const AradTcamHwStatus::Ptr& aradTcamHwStatus() const noexcept { return aradTcamHwStatus_; }
   // Follows the constructor's parameter order. The tuple holds references, so it must not outlive
   // the table.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), aradTcamHwStatus_);
   }

private:
   AradTcamHwStatus::Ptr aradTcamHwStatus_;
};

}  // namespace Hardware::VelkTunnel
