/*
 * Ties the local status, the configuration and the capabilities status together with a flag for
 * whether notifications are on. The two inputs are held through const handles and the status
 * through a mutable one. The handles are given at construction and have no setters, while the flag
 * starts off and is switched separately by hasNotificationActiveIs.
 */
#pragma once
#include <tuple>

#include "Pindle/Ptr.h"
#include "VelkMdb/CapabilitiesConfig.h"
#include "VelkMdb/CapabilitiesStatus.h"
#include "VelkMdb/MdbLocalStatus.h"

namespace VelkMdb {

// State machine that computes the capabilities status from the local status
// and the configuration while its notifications are on.
class CapabilitiesSm : public Pindle::Node {
   PINDLE_HANDLES(CapabilitiesSm)

   CapabilitiesSm(const MdbLocalStatus::PtrConst& mdbLocalStatus,
                  const CapabilitiesConfig::PtrConst& config, const CapabilitiesStatus::Ptr& status)
       : mdbLocalStatus_(mdbLocalStatus), config_(config), status_(status) {}

   // The platform's creator.
   static Ptr CapabilitiesSmIs(const MdbLocalStatus::PtrConst& mdbLocalStatus,
                               const CapabilitiesConfig::PtrConst& config,
                               const CapabilitiesStatus::Ptr& status) {
      return Pindle::make<CapabilitiesSm>(mdbLocalStatus, config, status);
   }

   const MdbLocalStatus::PtrConst& mdbLocalStatus() const noexcept { return mdbLocalStatus_; }
   const CapabilitiesConfig::PtrConst& config() const noexcept { return config_; }
   const CapabilitiesStatus::Ptr& status() const noexcept { return status_; }
   // A tuple of references to the members, in the constructor's argument order, so it must not
   // outlive this object.
   auto ctorArgs() const noexcept { return std::tie(mdbLocalStatus_, config_, status_); }

   bool hasNotificationActive() const noexcept { return notificationActive_; }
   void hasNotificationActiveIs(bool on) noexcept { notificationActive_ = on; }

private:
   MdbLocalStatus::PtrConst mdbLocalStatus_;
   CapabilitiesConfig::PtrConst config_;
   CapabilitiesStatus::Ptr status_;
   bool notificationActive_ = false;
};

}  // namespace VelkMdb
