// The per-FAP sets of label-sharing ISEM entries, read from the exact-match
// shadow's TCAM-sharing table.
#include <array>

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
   // Each FAP's set and Kite flag, found once per walk: a walk's FAP ids are
   // below 128.
   struct FapSet {
      LabelSharing::FapIsemEntries::Ptr set;
      bool kite = false;
   };
   std::array<FapSet, TolmAccel::FapId::nullValue> faps;
   semWalk<ISemKeyTcamSharing>(
       semShadow_, semKeyType::isemTcamSharing, {SemWalkFap::firstFap, std::nullopt},
       [this, &faps](const ISemKeyTcamSharing& key, TolmAccel::FapId fap, const SemPayload& payload,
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
          FapSet& f = faps[fap.value()];
          if (!f.set) {
             f.set = allIsemEntriesFromShadowIs(fap.value());
             f.kite = fapIsKite(fap.value());
          }
          const TcamSharingPolicyId policyId = TcamSharingIsemPolicyId::unmakeISemPayloadValue(
              semPayloadBasic(payload).result(), f.kite,
              vlanDomain == LabelSharing::l3FloodVlanDomain);
          f.set->entryIs(LabelSharing::PortVlan(Bridging::VlanIdOrNone(vlanId), vlanDomain),
                         policyId);
       });
}

}  // namespace Hardware::VelkTunnel
