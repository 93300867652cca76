#pragma once
// The bridging configuration: VLANs with their member interfaces, and each
// interface's switching configuration. Collections keep insertion order.

#include <cstdint>

#include "Bridging/Fid.h"
#include "Bridging/SwitchIntfConfig.h"
#include "Bridging/VlanConfig.h"
#include "Bridging/VlanId.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Bridging {

class Config : public Pindle::Node {
   PINDLE_HANDLES(Config)

   using VlanConfigColl = Vorn::HashMap2018<VlanId, VlanConfig::PtrConst>;
   using SwitchIntfConfigColl = Vorn::HashMap2018<Zonet::IntfId, SwitchIntfConfig>;
   // Keyed by the VLAN number as stored, unchecked: a reader makes the VlanId.
   using VidToFidMapColl = Vorn::HashMap2018<std::uint16_t, Fid>;

   const VlanConfigColl& vlanConfig() const noexcept { return vlanConfig_; }
   // Null when the VLAN is not configured.
   VlanConfig::PtrConst vlanConfig(VlanId vlan) const {
      const auto* c = vlanConfig_.get(vlan);
      return c ? *c : nullptr;
   }
   // Stored under the configuration's own VLAN id; a null handle is ignored.
   void vlanConfigIs(const VlanConfig::PtrConst& config) {
      if (config) vlanConfig_.insertOrAssign(config->vlanId(), config);
   }
   void vlanConfigDel(VlanId vlan) { vlanConfig_.erase(vlan); }

   const SwitchIntfConfigColl& switchIntfConfig() const noexcept { return switchIntfConfig_; }
   // Null when the interface has no switching configuration.
   const SwitchIntfConfig* switchIntfConfig(const Zonet::IntfId& intf) const {
      return switchIntfConfig_.get(intf);
   }
   void switchIntfConfigIs(const Zonet::IntfId& intf, const SwitchIntfConfig& config) {
      switchIntfConfig_.insertOrAssign(intf, config);
   }
   void switchIntfConfigDel(const Zonet::IntfId& intf) { switchIntfConfig_.erase(intf); }

   // Secondary VLAN to the FID (primary VLAN) it shares.
   const VidToFidMapColl& vidToFidMap() const noexcept { return vidToFidMap_; }
   void vidToFidMapIs(std::uint16_t vlan, Fid fid) { vidToFidMap_.insertOrAssign(vlan, fid); }
   void vidToFidMapDel(std::uint16_t vlan) { vidToFidMap_.erase(vlan); }

private:
   VlanConfigColl vlanConfig_;
   SwitchIntfConfigColl switchIntfConfig_;
   VidToFidMapColl vidToFidMap_;
};

}  // namespace Bridging
