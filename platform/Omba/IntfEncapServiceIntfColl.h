#pragma once
// Attachment circuits with their service interfaces, in insertion order.

#include "Omba/IntfEncap.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Omba {

class IntfEncapServiceIntfColl : public Pindle::Node {
   PINDLE_HANDLES(IntfEncapServiceIntfColl)

   using ServiceIntfColl = Vorn::HashMap2018<IntfEncap, Zonet::IntfId>;

   const ServiceIntfColl& serviceIntf() const noexcept { return serviceIntf_; }
   // Null when the circuit has no service interface.
   const Zonet::IntfId* serviceIntf(const IntfEncap& ac) const { return serviceIntf_.get(ac); }
   void serviceIntfIs(const IntfEncap& ac, const Zonet::IntfId& intf) {
      serviceIntf_.insertOrAssign(ac, intf);
   }
   void serviceIntfDel(const IntfEncap& ac) { serviceIntf_.erase(ac); }

private:
   ServiceIntfColl serviceIntf_;
};

}  // namespace Omba
