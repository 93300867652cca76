#pragma once
// The port-channel configuration: each physical interface's LAG
// configuration, which names its port-channel when it is a member.

#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"
#include "Zonet/IntfId.h"

namespace Lag {

// A configured port-channel.
class EthLagIntfConfig : public Pindle::Node {
   PINDLE_HANDLES(EthLagIntfConfig)

   explicit EthLagIntfConfig(const Zonet::IntfId& intfId) noexcept : intfId_(intfId) {}
   const Zonet::IntfId& intfId() const noexcept { return intfId_; }

private:
   Zonet::IntfId intfId_;
};

// A physical interface's LAG configuration; lag is null for a non-member.
class EthPhyIntfLagConfig : public Pindle::Node {
   PINDLE_HANDLES(EthPhyIntfLagConfig)

   EthPhyIntfLagConfig(const Zonet::IntfId& intfId, EthLagIntfConfig::PtrConst lag)
       : intfId_(intfId), lag_(std::move(lag)) {}
   const Zonet::IntfId& intfId() const noexcept { return intfId_; }
   const EthLagIntfConfig::PtrConst& lag() const noexcept { return lag_; }

private:
   Zonet::IntfId intfId_;
   EthLagIntfConfig::PtrConst lag_;
};

class Config : public Pindle::Node {
   PINDLE_HANDLES(Config)

   using PhyIntfColl = Vorn::HashMap2018<Zonet::IntfId, EthPhyIntfLagConfig::PtrConst>;

   const PhyIntfColl& phyIntf() const noexcept { return phyIntf_; }
   // Null when absent or when the entry holds no configuration.
   EthPhyIntfLagConfig::PtrConst phyIntf(const Zonet::IntfId& intf) const {
      const auto* c = phyIntf_.get(intf);
      return c ? *c : nullptr;
   }
   // Stored under the configuration's own interface; a null handle is ignored.
   void phyIntfIs(const EthPhyIntfLagConfig::PtrConst& config) {
      if (config) phyIntf_.insertOrAssign(config->intfId(), config);
   }
   void phyIntfDel(const Zonet::IntfId& intf) { phyIntf_.erase(intf); }

private:
   PhyIntfColl phyIntf_;
};

}  // namespace Lag
