/*
 * Common base of the IPv6 VRF-selection TCAM and action shadows, which inherit its constructor and
 * add their own way of reading a bank. Beside what a revisioned table keeps, it carries the TCAM
 * hardware status.
 */
#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamHwStatus.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// An IPv6 VRF-selection TCAM or action table shadow, read with its TCAM hardware status.
class Ip6VrfSelectionTable : public RevisionedTable {
   PINDLE_HANDLES(Ip6VrfSelectionTable)

   Ip6VrfSelectionTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                        const FapRevProperties::PtrConst& fapRevProperties,
                        const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus)
       : RevisionedTable(name, velkStatus, fapRevProperties),
         ip6VrfSelectionTcamHwStatus_(ip6VrfSelectionTcamHwStatus) {}

   const Ip6VrfSelectionTcamHwStatus::Ptr& ip6VrfSelectionTcamHwStatus() const noexcept {
      return ip6VrfSelectionTcamHwStatus_;
   }
   auto ctorArgs() const noexcept {
      // A derived table that inherits this method compares by these four values alone; its read
      // log is not part of them.
      return std::tie(name(), velkStatus(), fapRevProperties(), ip6VrfSelectionTcamHwStatus_);
   }

private:
   // A non-const handle: tables built with the same status object see each other's changes to it.
   Ip6VrfSelectionTcamHwStatus::Ptr ip6VrfSelectionTcamHwStatus_;
};

}  // namespace Hardware::VelkTunnel
