#pragma once
// Sub-interface configurations by interface id, in the order they were added.

#include "Interface/SubIntfConfig.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Interface {

class SubIntfConfigDir : public Pindle::Node {
   PINDLE_HANDLES(SubIntfConfigDir)

   using IntfConfigColl = Vorn::HashMap2018<Zonet::IntfId, SubIntfConfig::PtrConst>;

   const IntfConfigColl& intfConfig() const noexcept { return intfConfig_; }
   // Null when absent.
   SubIntfConfig::PtrConst intfConfig(const Zonet::IntfId& intf) const {
      const auto* c = intfConfig_.get(intf);
      return c ? *c : nullptr;
   }
   // Stored under the configuration's own interface id; a null handle is ignored.
   void intfConfigIs(const SubIntfConfig::PtrConst& config) {
      if (config) intfConfig_.insertOrAssign(config->intfId(), config);
   }
   void intfConfigDel(const Zonet::IntfId& intf) { intfConfig_.erase(intf); }

private:
   IntfConfigColl intfConfig_;
};

}  // namespace Interface
