#pragma once
// SRv6 endpoint configuration: the shared-memory SID table, SID prefix to its
// configuration. Readers go through Krell/CorruptionRule.h.

#include "Krell/KrellMap.h"
#include "Krell/Oxa/Srv6SidConfig.h"
#include "Pindle/Ptr.h"
#include "Zonet/Ip6Prefix.h"

namespace Krell::Oxa {

class OxaPdSrv6EndpointConfig : public Pindle::Node {
   PINDLE_HANDLES(OxaPdSrv6EndpointConfig)

   using SidTable = KrellMap<Zonet::Ip6Prefix, Srv6SidConfig>;

   const SidTable& sidTable() const noexcept { return sidTable_; }
   // The writer's side; corruption marks the entry inconsistent (KrellMap.h).
   void sidTableIs(const Zonet::Ip6Prefix& sid, const Srv6SidConfig& config,
                   Corruption corruption = Corruption::none) {
      sidTable_.entryIs(sid, config, corruption);
   }
   void sidTableDel(const Zonet::Ip6Prefix& sid) { sidTable_.entryDel(sid); }

private:
   SidTable sidTable_{"srv6EndpointConfig.sidTable"};
};

}  // namespace Krell::Oxa
