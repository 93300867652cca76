#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/AradTcamHwStatus.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// Tunnel-termination TCAM 0 shadow; lives only through its registration.
class TcamZeroTable : public RevisionedTable {
   PINDLE_HANDLES(TcamZeroTable)

   TcamZeroTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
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
