#pragma once
// The EVPN status: the VLANs EVPN serves, each with its dot1q tag.

#include "Bridging/VlanId.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Evpn {

class EvpnStatus : public Pindle::Node {
   PINDLE_HANDLES(EvpnStatus)

   using VlanToDot1qColl = Vorn::HashMap2018<Bridging::VlanId, Bridging::VlanIdOrNone>;

   // In the order the VLANs were added.
   const VlanToDot1qColl& vlanToDot1q() const noexcept { return vlanToDot1q_; }
   void vlanToDot1qIs(Bridging::VlanId vlan, Bridging::VlanIdOrNone dot1q) {
      vlanToDot1q_.insertOrAssign(vlan, dot1q);
   }
   void vlanToDot1qDel(Bridging::VlanId vlan) { vlanToDot1q_.erase(vlan); }

private:
   VlanToDot1qColl vlanToDot1q_;
};

}  // namespace Evpn
