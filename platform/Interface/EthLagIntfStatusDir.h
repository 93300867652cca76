#pragma once
// Ethernet and port-channel interface statuses by interface id, in the order
// they were added. An entry may hold a null status.

#include "Interface/EthLagIntfStatus.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Interface {

class EthLagIntfStatusDir : public Pindle::Node {
   PINDLE_HANDLES(EthLagIntfStatusDir)

   using IntfStatusColl = Vorn::HashMap2018<Zonet::IntfId, EthLagIntfStatus::PtrConst>;

   const IntfStatusColl& intfStatus() const noexcept { return intfStatus_; }
   // Null when absent or when the entry holds no status.
   EthLagIntfStatus::PtrConst intfStatus(const Zonet::IntfId& intf) const {
      const auto* s = intfStatus_.get(intf);
      return s ? *s : nullptr;
   }
   bool intfStatusHas(const Zonet::IntfId& intf) const { return intfStatus_.contains(intf); }
   // status may be null: the interface is listed without a status.
   void intfStatusIs(const Zonet::IntfId& intf, EthLagIntfStatus::PtrConst status) {
      intfStatus_.insertOrAssign(intf, std::move(status));
   }
   void intfStatusDel(const Zonet::IntfId& intf) { intfStatus_.erase(intf); }

private:
   IntfStatusColl intfStatus_;
};

}  // namespace Interface
