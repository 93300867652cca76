#pragma once
// Per-port tunnel data (ingress and egress VLAN domain) by port map.

#include <cstdint>

#include "Hardware/Velk/PortMap.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::Velk {

struct PerPortTunnelData {
   std::uint16_t ingressVlanDomain = 0;
   std::uint16_t egressVlanDomain = 0;
   friend constexpr bool operator==(const PerPortTunnelData&,
                                    const PerPortTunnelData&) noexcept = default;
};

class VlanDomainStatus : public Pindle::Node {
   PINDLE_HANDLES(VlanDomainStatus)

   using VlanDomainColl = Vorn::HashMap2018<PortMap, PerPortTunnelData>;

   const VlanDomainColl& vlanDomain() const noexcept { return vlanDomain_; }
   // Null when the port map has no entry.
   const PerPortTunnelData* vlanDomain(const PortMap& portMap) const {
      return vlanDomain_.get(portMap);
   }
   void vlanDomainIs(const PortMap& portMap, const PerPortTunnelData& data) {
      vlanDomain_.insertOrAssign(portMap, data);
   }
   void vlanDomainDel(const PortMap& portMap) { vlanDomain_.erase(portMap); }

private:
   VlanDomainColl vlanDomain_;
};

}  // namespace Hardware::Velk
