#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/AradTcamHwStatus.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The tunnel-termination TCAM shadow.
class TunnelTerminationTcamTable : public RevisionedTable {
   PINDLE_HANDLES(TunnelTerminationTcamTable)

   TunnelTerminationTcamTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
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
