#pragma once
// One sub-interface's configuration: its dot1q tags and, when it has one, its
// flexible encapsulation. The VLAN id of the sub-interface is the outer dot1q tag.

#include "Bridging/Dot1qEncap.h"
#include "Bridging/VlanId.h"
#include "Omba/FlexEncap.h"
#include "Pindle/Ptr.h"
#include "Zonet/IntfId.h"

namespace Interface {

class SubIntfConfig : public Pindle::Node {
   PINDLE_HANDLES(SubIntfConfig)

   explicit SubIntfConfig(const Zonet::IntfId& intfId) noexcept : intfId_(intfId) {}

   const Zonet::IntfId& intfId() const noexcept { return intfId_; }

   const Bridging::Dot1qEncap& dot1qEncap() const noexcept { return dot1qEncap_; }
   void dot1qEncapIs(const Bridging::Dot1qEncap& encap) noexcept { dot1qEncap_ = encap; }
   // The outer dot1q tag; above 4094 raises the range exception
   // "Bridging::VlanIdOrNone::value > 4094 not allowed".
   Bridging::VlanIdOrNone vlanId() const { return Bridging::VlanIdOrNone(dot1qEncap_.outerTag); }

   // Null when the sub-interface has none.
   const Omba::FlexEncap::PtrConst& flexEncap() const noexcept { return flexEncap_; }
   void flexEncapIs(Omba::FlexEncap::PtrConst encap) noexcept { flexEncap_ = std::move(encap); }

private:
   Zonet::IntfId intfId_;
   Bridging::Dot1qEncap dot1qEncap_;
   Omba::FlexEncap::PtrConst flexEncap_;
};

}  // namespace Interface
