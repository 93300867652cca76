/*
 * Holds what the LEM shadow is built with: the chip status, the MDB capabilities, the two route
 * statuses, the audit buffer's name and the divergent flag. Unlike the revisioned tables it
 * derives straight from the hardware-table base and takes no revision properties, so it stores the
 * chip status itself. The class has no setters for these values: a different value calls for a new
 * table, which an owner can tell by comparing ctorArgs().
 */
#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Routing/Hardware/RouteStatus.h"
#include "Routing6/Hardware/RouteStatus.h"
#include "VelkMdb/CapabilitiesStatus.h"

namespace Hardware::VelkTunnel {

// The LEM (large exact match) table shadow.
class LemTable : public Velk::HwTableBase {
   PINDLE_HANDLES(LemTable)

   LemTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
            const VelkMdb::CapabilitiesStatus::PtrConst& mdbCapabilitiesStatus,
            const Pindle::String& auditBufferName,
            const Routing::Hardware::RouteStatus::PtrConst& routingHwRouteStatus,
            const Routing6::Hardware::RouteStatus::PtrConst& routing6HwRouteStatus, bool divergent);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const VelkMdb::CapabilitiesStatus::PtrConst& mdbCapabilitiesStatus() const noexcept {
      return mdbCapabilitiesStatus_;
   }
   const Pindle::String& auditBufferName() const noexcept { return auditBufferName_; }
   const Routing::Hardware::RouteStatus::PtrConst& routingHwRouteStatus() const noexcept {
      return routingHwRouteStatus_;
   }
   const Routing6::Hardware::RouteStatus::PtrConst& routing6HwRouteStatus() const noexcept {
      return routing6HwRouteStatus_;
   }
   bool divergent() const noexcept { return divergent_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      // Follows the order of the constructor's parameters. A new parameter must be added here as
      // well, or a change in it would not show in the comparison. The tuple refers to the members,
      // so it must not outlive the table.
      return std::tie(name(), velkStatus_, mdbCapabilitiesStatus_, auditBufferName_,
                      routingHwRouteStatus_, routing6HwRouteStatus_, divergent_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   VelkMdb::CapabilitiesStatus::PtrConst mdbCapabilitiesStatus_;
   // Just the name is held here, not a handle to a buffer.
   Pindle::String auditBufferName_;
   Routing::Hardware::RouteStatus::PtrConst routingHwRouteStatus_;
   Routing6::Hardware::RouteStatus::PtrConst routing6HwRouteStatus_;
   bool divergent_;
};

}  // namespace Hardware::VelkTunnel
