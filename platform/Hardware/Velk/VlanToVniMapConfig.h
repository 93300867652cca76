#pragma once
#include "Bridging/ExtendedVlanId.h"
#include "Oxa/VXLAN/VniEntry.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::Velk {

// Extended VLAN to VNI entries.
class VlanToVniMapConfig : public Pindle::Node {
   PINDLE_HANDLES(VlanToVniMapConfig)

   using Config = Vorn::HashMap2018<Bridging::ExtendedVlanId, Oxa::VXLAN::VniEntry>;

   const Config& config() const noexcept { return config_; }
   // The entry of a VLAN; null when it has none.
   const Oxa::VXLAN::VniEntry* config(Bridging::ExtendedVlanId vlan) const {
      return config_.get(vlan);
   }
   void configIs(Bridging::ExtendedVlanId vlan, const Oxa::VXLAN::VniEntry& entry) {
      config_.insertOrAssign(vlan, entry);
   }
   void configDel(Bridging::ExtendedVlanId vlan) { config_.erase(vlan); }

private:
   Config config_;
};

}  // namespace Hardware::Velk
