// The per-FAP sets of label-sharing ISEM entries, read from the exact-match
// shadow's TCAM-sharing table.
#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/TcamSharingIsemPolicyId.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/label_sharing/IsemPrinters.h"

namespace Hardware::VelkTunnel {

bool CliHelper::fapIsKite(Velk::FapId fapId) const {
   if (!velkSystemStatus_) return false;
   const Velk::ExtLkupType* type = velkSystemStatus_->fapExtLkupType(fapId);
   return type && *type == Velk::extLkupTypeKite;
}

void CliHelper::initAllIsemEntriesFromShadow() {
   semWalk<ISemKeyTcamSharing>(
       semShadow_, semKeyType::isemTcamSharing, {SemWalkFap::firstFap, std::nullopt},
       [this](const ISemKeyTcamSharing& key, TolmAccel::FapId fap, const SemPayload& payload,
              const TolmAccel::Fapmask&) {
          const std::uint32_t vlanId = key.vlanId();
          const auto vlanDomain = static_cast<std::uint16_t>(key.vlanDomain());
          // Shadow data: one bad key leaves the others readable.
          if (vlanId > Bridging::VlanIdOrNone::max) {
             VELK_TRACE(0, "initAllIsemEntriesFromShadow: skipped key with vlanId " << vlanId
                                                                                    << ": " << key);
             return;
          }
          // An entry held by no FAP has nowhere to go.
          if (fap.isNull()) return;
          const Velk::FapId fapId = fap.value();
          const TcamSharingPolicyId policyId = TcamSharingIsemPolicyId::unmakeISemPayloadValue(
              semPayloadBasic(payload).result(), fapIsKite(fapId),
              vlanDomain == LabelSharing::l3FloodVlanDomain);
          allIsemEntriesFromShadowIs(fapId)->entryIs(
              LabelSharing::PortVlan(Bridging::VlanIdOrNone(vlanId), vlanDomain), policyId);
       });
}

}  // namespace Hardware::VelkTunnel
