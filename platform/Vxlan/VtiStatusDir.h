#pragma once
#include <compare>
#include <cstdint>

#include "Bridging/VlanId.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Vxlan {

// The VNI a VLAN is mapped to, as the VTI status holds it.
struct VniSourcePair {
   std::uint32_t vni = 0;

   friend constexpr bool operator==(const VniSourcePair&, const VniSourcePair&) = default;
   friend constexpr auto operator<=>(const VniSourcePair&, const VniSourcePair&) = default;
};

// One VXLAN tunnel interface's status.
class VtiStatus : public Pindle::Node {
   PINDLE_HANDLES(VtiStatus)

   using VlanToVniMapColl = Vorn::HashMap2018<Bridging::VlanId, VniSourcePair>;

   const VlanToVniMapColl& vlanToVniMap() const noexcept { return vlanToVniMap_; }
   // Null when the VLAN has no VNI.
   const VniSourcePair* vlanToVniMap(Bridging::VlanId vlan) const {
      return vlanToVniMap_.get(vlan);
   }
   void vlanToVniMapIs(Bridging::VlanId vlan, const VniSourcePair& pair) {
      vlanToVniMap_.insertOrAssign(vlan, pair);
   }

private:
   VlanToVniMapColl vlanToVniMap_;
};

// VXLAN tunnel-interface statuses.
class VtiStatusDir : public Pindle::Node {
   PINDLE_HANDLES(VtiStatusDir)

   using VtiStatusColl = Vorn::HashMap2018<Zonet::IntfId, VtiStatus::PtrConst>;

   const VtiStatusColl& vtiStatus() const noexcept { return vtiStatus_; }
   // Null when the interface has none.
   VtiStatus::PtrConst vtiStatus(const Zonet::IntfId& intf) const {
      const auto* s = vtiStatus_.get(intf);
      return s ? *s : nullptr;
   }
   // A null handle is ignored.
   void vtiStatusIs(const Zonet::IntfId& intf, const VtiStatus::PtrConst& status) {
      if (status) vtiStatus_.insertOrAssign(intf, status);
   }

private:
   VtiStatusColl vtiStatus_;
};

}  // namespace Vxlan
