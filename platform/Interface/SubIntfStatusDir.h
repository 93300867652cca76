#pragma once
// Sub-interface statuses by interface id, in the order they were added.

#include "Interface/SubIntfStatus.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Interface {

class SubIntfStatusDir : public Pindle::Node {
   PINDLE_HANDLES(SubIntfStatusDir)

   using IntfStatusColl = Vorn::HashMap2018<Zonet::IntfId, SubIntfStatus::PtrConst>;

   const IntfStatusColl& intfStatus() const noexcept { return intfStatus_; }
   // Null when absent.
   SubIntfStatus::PtrConst intfStatus(const Zonet::IntfId& intf) const {
      const auto* s = intfStatus_.get(intf);
      return s ? *s : nullptr;
   }
   // Stored under the status's own interface id; a null handle is ignored.
   void intfStatusIs(const SubIntfStatus::PtrConst& status) {
      if (status) intfStatus_.insertOrAssign(status->intfId(), status);
   }
   void intfStatusDel(const Zonet::IntfId& intf) { intfStatus_.erase(intf); }

private:
   IntfStatusColl intfStatus_;
};

}  // namespace Interface
