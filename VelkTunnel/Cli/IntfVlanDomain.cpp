/*
 * Follows an interface to its parent port, system port and port map, then reads the ingress VLAN
 * domain and FAP id from there. Both outputs are written after the last failing return, so a false
 * result leaves the caller's values alone.
 */
#include "VelkTunnel/Cli/IntfVlanDomain.h"

#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

bool vlanDomainAndFapIdForIntf(const Zonet::IntfId& intfId, const Velk::Status::PtrConst& status,
                               const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
                               std::uint32_t& vlanDomain, TolmAccel::FapId& fapId) {
   if (!status) return false;
   const Zonet::IntfId port = Zonet::parentIntfIdIfSubIntf(intfId);
   const auto found = status->systemPhyPort().find(port);
   // The end test must come first, since found is dereferenced in the second.
   if (found == status->systemPhyPort().end() || found->second == Velk::systemPhyPortIdNone)
      return false;
   const Velk::PortMap portMap = status->portMap(found->second);
   // A system port the status has no port map for, or one on no FAP: nothing
   // to answer with.
   if (portMap.isInvalid()) {
      VELK_TRACE(0, "vlanDomainAndFapIdForIntf: invalid portMap for intfId: " << intfId);
      return false;
   }
   // A null vlanDomainStatus counts as no tunnel data: the domain becomes 0 and the call still
   // succeeds.
   const Velk::PerPortTunnelData* data =
       vlanDomainStatus ? vlanDomainStatus->vlanDomain(portMap) : nullptr;
   vlanDomain = data ? data->ingressVlanDomain : 0;
   fapId = TolmAccel::FapId::fromVelk(portMap.fapId);
   return true;
}

}  // namespace Hardware::VelkTunnel
