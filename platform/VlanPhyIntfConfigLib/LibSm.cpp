/*
 * Rebuilds the per-VLAN directory from scratch, resolving port-channel members to physical ports
 * through the LAG configuration.
 */
#include "VlanPhyIntfConfigLib/LibSm.h"

namespace VlanPhyIntfConfigLib {

void LibSm::sync() {
   if (!vlanPhyIntfConfigDir_) return;
   // Clearing comes before the bridging check, so a null bridging configuration leaves an empty
   // directory rather than old entries.
   vlanPhyIntfConfigDir_->vlanPhyIntfConfigDelAll();
   if (!bridgingConfig_) return;
   for (const auto& [vlan, config] : bridgingConfig_->vlanConfig()) {
      if (!config) continue;
      for (const auto& [member, port] : config->intf()) {
         if (member.isPortChannel()) {
            if (!lagConfig_) continue;
            for (const auto& [phy, lag] : lagConfig_->phyIntf()) {
               if (lag && lag->lag() && lag->lag()->intfId() == member) {
                  // The VLAN's entry is created only once a port is found, so a VLAN without
                  // physical members stays absent.
                  vlanPhyIntfConfigDir_->vlanPhyIntfConfigIs(vlan)->intfIs(phy, {member});
               }
            }
         } else if (member.isEthernet()) {
            vlanPhyIntfConfigDir_->vlanPhyIntfConfigIs(vlan)->intfIs(member, {member});
         }
      }
   }
}

}  // namespace VlanPhyIntfConfigLib
