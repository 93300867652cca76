#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/AradTcamHwStatus.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The tunnel-termination TCAM shadow.
class TunnelTerminationTcamTable : public Velk::HwTableBase {
   PINDLE_HANDLES(TunnelTerminationTcamTable)

   TunnelTerminationTcamTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                              const FapRevProperties::PtrConst& fapRevProperties,
                              const AradTcamHwStatus::Ptr& aradTcamHwStatus);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const AradTcamHwStatus::Ptr& aradTcamHwStatus() const noexcept { return aradTcamHwStatus_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, aradTcamHwStatus_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   AradTcamHwStatus::Ptr aradTcamHwStatus_;
};

}  // namespace Hardware::VelkTunnel
