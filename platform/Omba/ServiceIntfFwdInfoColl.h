#pragma once
// Forwarding information of the service interfaces, in insertion order.

#include <cstdint>

#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Omba {

// The VLAN id is kept as stored: a reader that needs a VLAN id type checks it.
struct ServiceIntfFwdInfo {
   Zonet::IntfId intfId;
   std::uint16_t vlanId = 0;

   friend bool operator==(const ServiceIntfFwdInfo&, const ServiceIntfFwdInfo&) = default;
};

class ServiceIntfFwdInfoColl : public Pindle::Node {
   PINDLE_HANDLES(ServiceIntfFwdInfoColl)

   using FwdInfoColl = Vorn::HashMap2018<Zonet::IntfId, ServiceIntfFwdInfo>;

   const FwdInfoColl& fwdInfo() const noexcept { return fwdInfo_; }
   // Null when absent.
   const ServiceIntfFwdInfo* fwdInfo(const Zonet::IntfId& intf) const { return fwdInfo_.get(intf); }
   // Stored under the information's own interface.
   void fwdInfoIs(const ServiceIntfFwdInfo& info) { fwdInfo_.insertOrAssign(info.intfId, info); }
   void fwdInfoDel(const Zonet::IntfId& intf) { fwdInfo_.erase(intf); }

private:
   FwdInfoColl fwdInfo_;
};

}  // namespace Omba
