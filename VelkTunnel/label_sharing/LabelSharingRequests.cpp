/*
 * Turns the configured sharing requests into per-FAP sets that the label-sharing views consume.
 * allLabelSharingRequests walks the FAPs of the system status, picks the Kite or non-Kite
 * configuration and has fapRequests look up the outer tag and VLAN domain of the FAP's requests.
 * readTcamSharingConfig groups requests by FAP without resolving them, and portVlans lists the
 * keys of a resolved set. A missing configuration or system status gives an empty result, not an
 * error.
 */
#include "VelkTunnel/label_sharing/LabelSharingRequests.h"

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/TcamSharingUtils/TcamSharingUtils.h"

namespace Hardware::VelkTunnel {

namespace LabelSharing {

FapRequests fapRequests(const TcamSharingConfig::PtrConst& config,
                        const Interface::SubIntfConfigDir::PtrConst& subIntfConfigDir,
                        const IntfVlanId::Table::PtrConst& intfVlanIdTable,
                        const Interface::EthLagIntfStatusDir::PtrConst& ethLagIntfStatusDir,
                        const Velk::Status::PtrConst& status,
                        const Velk::VlanDomainStatus::PtrConst& vlanDomainStatus,
                        Velk::FapId fapId) {
   FapRequests out;
   if (!config) return out;
   const TcamSharingRequest none;
   for (const auto& [request, policyId] : config->request()) {
      // The configuration covers several FAPs, so it is filtered on each call. The test comes
      // before the lookups, which are then made only for this FAP's requests.
      if (request == none || request.fapId != fapId) continue;
      const TcamSharingDot1qEncapResponse dot1q =
          getDot1qEncap(subIntfConfigDir, intfVlanIdTable, request);
      const TcamSharingVlanDomainResponse domain =
          getVlanDomain(ethLagIntfStatusDir, status, vlanDomainStatus, request, intfVlanIdTable,
                        Velk::localCoreIdNone);
      // The key is the pair, so one half is not enough. Tag 100 with domain 5 is filed under (100,
      // 5); if the domain fails, both responses are kept and a view can still show the 100.
      if (dot1q.success && domain.success) {
         out.requestIs(PortVlan(std::uint32_t{dot1q.outerVlanTag}, domain.vlanDomain), request);
      } else {
         out.inProgressRequestIs(request, {dot1q, domain});
      }
   }
   return out;
}

RequestsByFap readTcamSharingConfig(const TcamSharingConfig::PtrConst& config,
                                    const TolmAccel::Fapmask& fapMask) {
   RequestsByFap out;
   if (!config) return out;
   for (const auto& [request, policyId] : config->request()) {
      if (!fapMask.fapId(TolmAccel::FapId::fromVelk(request.fapId))) continue;
      // The subscript creates the list at the first request, so a FAP without requests has no
      // element in the map.
      out[request.fapId].push_back(request);
   }
   return out;
}

std::vector<PortVlan> portVlans(const FapRequests& fapRequests) {
   std::vector<PortVlan> keys;
   keys.reserve(fapRequests.request().size());
   for (const auto& [key, request] : fapRequests.request()) keys.push_back(key);
   return keys;
}

}  // namespace LabelSharing

LabelSharing::Requests CliHelper::allLabelSharingRequests() const {
   LabelSharing::Requests requests;
   if (!velkSystemStatus_) return requests;
   for (const auto& [fapId, fapName] : velkSystemStatus_->fap()) {
      const TcamSharingConfig::PtrConst& config =
          fapIsKite(fapId) ? tcamSharingConfigKite_ : tcamSharingConfig_;
      requests.fapRequestsIs(fapId,
                             LabelSharing::fapRequests(config, subIntfConfigDir_, intfVlanIdTable_,
                                                       ethLagIntfStatusDir_, velkSystemStatus_,
                                                       vlanDomainStatus_, fapId));
   }
   return requests;
}

}  // namespace Hardware::VelkTunnel
