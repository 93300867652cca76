#pragma once
// One VLAN's configuration and its member interfaces.

#include <compare>

#include "Bridging/VlanId.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Bridging {

// A member interface's settings in a VLAN; the views use only membership.
struct VlanPortConfig {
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

   // Member interfaces in the order they were added.
   const IntfColl& intf() const noexcept { return intf_; }
   void intfIs(const Zonet::IntfId& id, const VlanPortConfig& config = {}) {
      intf_.insertOrAssign(id, config);
   }
   void intfDel(const Zonet::IntfId& id) { intf_.erase(id); }

private:
   VlanId vlanId_;
   IntfColl intf_;
};

}  // namespace Bridging
