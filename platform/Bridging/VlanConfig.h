#pragma once
// One VLAN's configuration and its member interfaces.

#include <compare>

#include "Bridging/VlanId.h"
#include "Bridging/VlanType.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Bridging {

// A member interface's settings in a VLAN.
struct VlanPortConfig {
   // Set for a member the private-VLAN listing leaves out of the VLAN's members.
   bool omitFromMemberList = false;

   friend constexpr bool operator==(const VlanPortConfig&,
                                    const VlanPortConfig&) noexcept = default;
   friend constexpr auto operator<=>(const VlanPortConfig&,
                                     const VlanPortConfig&) noexcept = default;
};

class VlanConfig : public Pindle::Node {
   PINDLE_HANDLES(VlanConfig)

   using IntfColl = Vorn::HashMap2018<Zonet::IntfId, VlanPortConfig>;

   explicit VlanConfig(VlanId vlanId) noexcept : vlanId_(vlanId) {}

   VlanId vlanId() const noexcept { return vlanId_; }

   // Any stored byte; only 1 and 2 have names.
   VlanType vlanType() const noexcept { return vlanType_; }
   void vlanTypeIs(VlanType type) noexcept { vlanType_ = type; }

   // Member interfaces in the order they were added.
   const IntfColl& intf() const noexcept { return intf_; }
   void intfIs(const Zonet::IntfId& id, const VlanPortConfig& config = {}) {
      intf_.insertOrAssign(id, config);
   }
   void intfDel(const Zonet::IntfId& id) { intf_.erase(id); }

private:
   VlanId vlanId_;
   VlanType vlanType_{};
   IntfColl intf_;
};

}  // namespace Bridging
