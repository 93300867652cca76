#pragma once
#include <tuple>

#include "Bridging/VlanId.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace VlanPhyIntfConfigLib {

// A physical member of a VLAN and the interface whose membership brings it
// there: itself, or the port-channel it is a member of.
struct VlanPhyIntf {
   Zonet::IntfId intfId;
   friend constexpr bool operator==(const VlanPhyIntf&, const VlanPhyIntf&) noexcept = default;
};

// The physical member ports of one VLAN, in the order they were added.
class VlanPhyIntfConfig : public Pindle::Node {
   PINDLE_HANDLES(VlanPhyIntfConfig)

   using IntfColl = Vorn::HashMap2018<Zonet::IntfId, VlanPhyIntf>;

   explicit VlanPhyIntfConfig(Bridging::VlanId vlanId) noexcept : vlanId_(vlanId) {}
   Bridging::VlanId vlanId() const noexcept { return vlanId_; }
   const IntfColl& intf() const noexcept { return intf_; }
   void intfIs(const Zonet::IntfId& port, const VlanPhyIntf& membership) {
      intf_.insertOrAssign(port, membership);
   }

private:
   Bridging::VlanId vlanId_;
   IntfColl intf_;
};

// Per-VLAN physical member ports, kept by the library's state machine.
class VlanPhyIntfConfigDir : public Pindle::Node {
   PINDLE_HANDLES(VlanPhyIntfConfigDir)

   using VlanColl = Vorn::HashMap2018<Bridging::VlanId, VlanPhyIntfConfig::Ptr>;

   explicit VlanPhyIntfConfigDir(Pindle::String name) : name_(std::move(name)) {}
   const Pindle::String& name() const noexcept { return name_; }
   auto ctorArgs() const noexcept { return std::tie(name_); }

   const VlanColl& vlanPhyIntfConfig() const noexcept { return vlans_; }
   // Null when the VLAN has no physical members.
   VlanPhyIntfConfig::PtrConst vlanPhyIntfConfig(Bridging::VlanId vlan) const {
      const auto* c = vlans_.get(vlan);
      return c ? VlanPhyIntfConfig::PtrConst(*c) : nullptr;
   }
   VlanPhyIntfConfig::Ptr vlanPhyIntfConfigIs(Bridging::VlanId vlan) {
      if (auto* c = vlans_.get(vlan)) return *c;
      return vlans_.insertOrAssign(vlan, Pindle::make<VlanPhyIntfConfig>(vlan));
   }
   void vlanPhyIntfConfigDelAll() { vlans_.clear(); }

private:
   Pindle::String name_;
   VlanColl vlans_;
};

}  // namespace VlanPhyIntfConfigLib
