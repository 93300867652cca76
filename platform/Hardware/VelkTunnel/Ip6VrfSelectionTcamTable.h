#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamHwStatus.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The IPv6 VRF-selection TCAM shadow.
class Ip6VrfSelectionTcamTable : public Velk::HwTableBase {
   PINDLE_HANDLES(Ip6VrfSelectionTcamTable)

   Ip6VrfSelectionTcamTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                            const FapRevProperties::PtrConst& fapRevProperties,
                            const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus() const noexcept {
      return ip6VrfSelectionTcamHwStatus_;
   }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, ip6VrfSelectionTcamHwStatus_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   Ip6VrfSelectionTcamHwStatus::Ptr ip6VrfSelectionTcamHwStatus_;
};

}  // namespace Hardware::VelkTunnel
