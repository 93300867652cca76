#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/AradTcamHwStatus.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The tunnel-termination TCAM action table shadow.
class TunnelTerminationActionTable : public RevisionedTable {
   PINDLE_HANDLES(TunnelTerminationActionTable)

   TunnelTerminationActionTable(const Pindle::String& name,
                                const Velk::Status::PtrConst& velkStatus,
                                const FapRevProperties::PtrConst& fapRevProperties,
                                const AradTcamHwStatus::Ptr& aradTcamHwStatus)
       : RevisionedTable(name, velkStatus, fapRevProperties), aradTcamHwStatus_(aradTcamHwStatus) {}

   const AradTcamHwStatus::Ptr& aradTcamHwStatus() const noexcept { return aradTcamHwStatus_; }
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), aradTcamHwStatus_);
   }

private:
   AradTcamHwStatus::Ptr aradTcamHwStatus_;
};

}  // namespace Hardware::VelkTunnel
