/*
 * Maps interface ids to VLAN ids, with one lookup that returns a plain value and an accessor that
 * exposes the whole collection.
 */
#pragma once
#include "Bridging/VlanId.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace IntfVlanId {

// Internal VLANs of routed ports.
class Table : public Pindle::Node {
   PINDLE_HANDLES(Table)

   using InternalVlanIdColl = Vorn::HashMap2018<Zonet::IntfId, Bridging::VlanIdOrNone>;

   const InternalVlanIdColl& internalVlanId() const noexcept { return internalVlanId_; }
   // None (0) when the interface has no internal VLAN.
   Bridging::VlanIdOrNone internalVlanId(const Zonet::IntfId& intf) const {
      // An interface stored with the none value reads the same as an absent one; only the
      // collection tells them apart.
      const auto* v = internalVlanId_.get(intf);
      return v ? *v : Bridging::VlanIdOrNone();
   }
   void internalVlanIdIs(const Zonet::IntfId& intf, Bridging::VlanIdOrNone vlan) {
      // A second call for an interface replaces its VLAN.
      internalVlanId_.insertOrAssign(intf, vlan);
   }
   void internalVlanIdDel(const Zonet::IntfId& intf) { internalVlanId_.erase(intf); }

private:
   InternalVlanIdColl internalVlanId_;
};

}  // namespace IntfVlanId
