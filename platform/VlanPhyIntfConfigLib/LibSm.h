#pragma once
#include <tuple>

#include "Bridging/Config.h"
#include "Lag/Config.h"
#include "Pindle/Ptr.h"
#include "VlanPhyIntfConfigLib/VlanPhyIntfConfigDir.h"

namespace VlanPhyIntfConfigLib {

// State machine that fills the directory from the bridging and LAG
// configuration while its notifications are on.
class LibSm : public Pindle::Node {
   PINDLE_HANDLES(LibSm)

   LibSm(const Bridging::Config::PtrConst& bridgingConfig, const Lag::Config::PtrConst& lagConfig,
         const VlanPhyIntfConfigDir::Ptr& vlanPhyIntfConfigDir)
       : bridgingConfig_(bridgingConfig),
         lagConfig_(lagConfig),
         vlanPhyIntfConfigDir_(vlanPhyIntfConfigDir) {}

   // The platform's creator.
   static Ptr LibSmIs(const Bridging::Config::PtrConst& bridgingConfig,
                      const Lag::Config::PtrConst& lagConfig,
                      const VlanPhyIntfConfigDir::Ptr& vlanPhyIntfConfigDir) {
      return Pindle::make<LibSm>(bridgingConfig, lagConfig, vlanPhyIntfConfigDir);
   }

   const Bridging::Config::PtrConst& bridgingConfig() const noexcept { return bridgingConfig_; }
   const Lag::Config::PtrConst& lagConfig() const noexcept { return lagConfig_; }
   const VlanPhyIntfConfigDir::Ptr& vlanPhyIntfConfigDir() const noexcept {
      return vlanPhyIntfConfigDir_;
   }
   auto ctorArgs() const noexcept {
      return std::tie(bridgingConfig_, lagConfig_, vlanPhyIntfConfigDir_);
   }

   bool hasNotificationActive() const noexcept { return notificationActive_; }
   // Turning the notifications on fills the directory from the configuration.
   void hasNotificationActiveIs(bool on) {
      notificationActive_ = on;
      if (on) sync();
   }
   // Rebuilds the directory: each VLAN's members, a port-channel expanded to
   // its configured physical members (Lag::Config::phyIntf), each port with
   // the interface whose membership brings it in.
   void sync();

private:
   Bridging::Config::PtrConst bridgingConfig_;
   Lag::Config::PtrConst lagConfig_;
   VlanPhyIntfConfigDir::Ptr vlanPhyIntfConfigDir_;
   bool notificationActive_ = false;
};

}  // namespace VlanPhyIntfConfigLib
