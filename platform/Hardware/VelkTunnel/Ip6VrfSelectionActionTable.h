#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamHwStatus.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The IPv6 VRF-selection action table shadow.
class Ip6VrfSelectionActionTable : public RevisionedTable {
   PINDLE_HANDLES(Ip6VrfSelectionActionTable)

   Ip6VrfSelectionActionTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                              const FapRevProperties::PtrConst& fapRevProperties,
                              const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus)
       : RevisionedTable(name, velkStatus, fapRevProperties),
         ip6VrfSelectionTcamHwStatus_(ip6VrfSelectionTcamHwStatus) {}

   const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus() const noexcept {
      return ip6VrfSelectionTcamHwStatus_;
   }
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), ip6VrfSelectionTcamHwStatus_);
   }

private:
   Ip6VrfSelectionTcamHwStatus::Ptr ip6VrfSelectionTcamHwStatus_;
};

}  // namespace Hardware::VelkTunnel
