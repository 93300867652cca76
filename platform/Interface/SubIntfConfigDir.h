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

   // Hints for a reader of many configurations in a known order, which calls
   // stage 0 for an interface three ahead, 1 two ahead and 2 one ahead: the
   // index, the entry, then the configuration itself come to hand by the time
   // it is read. No effect on the directory.
   void prefetch(const Zonet::IntfId& intf, int stage) const {
      if (stage == 0) {
         intfConfig_.prefetchBucket(intf);
      } else if (stage == 1) {
         intfConfig_.prefetchEntry(intf);
      } else if (const auto* c = intfConfig_.get(intf); c && *c) {
         __builtin_prefetch(c->get());
      }
   }

private:
   IntfConfigColl intfConfig_;
};

}  // namespace Interface
