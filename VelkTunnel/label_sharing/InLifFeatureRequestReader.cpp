#include "VelkTunnel/label_sharing/InLifFeatureRequestReader.h"

#include <string>

#include "Hardware/VelkTunnel/InLifFeatureRequestDir.h"
#include "TolmAccel/FapId.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "Vorn/Check.h"

namespace Hardware::VelkTunnel::LabelSharing {

InLifFeatureRequestPerTcamId::PtrConst readInLifFeatureRequestsJericho2(
    const CliHelper& cliHelper, LifShadowCommandVariant variant, TolmAccel::Fapmask fapMask) {
   auto result = Pindle::make<InLifFeatureRequestPerTcamId>();
   const auto& input = cliHelper.inLifFeatureRequestInputDir();
   if (!input) return result;
   const auto& status = cliHelper.velkSystemStatus();
   InLifFeatureRequestIntfSet::Ptr set;
   IntfFeatureSet::Ptr member;
   // The FAP and mask test of the last request's TCAM id.
   Velk::SystemTcamId tcam = Velk::systemTcamIdNull;
   bool tcamSeen = false;
   bool inMask = false;
   for (const auto& [name, entity] : input->entries()) {
      const auto dir = Pindle::dynamicCast<const InLifFeatureRequestDir>(entity);
      if (!dir) continue;
      for (const auto& [key, request] : dir->request()) {
         const Zonet::IntfId& intf = request.intfId;
         bool take = false;
         switch (variant) {
            case LifShadowCommandVariant::showPort:
               take = !intf.isSubIntf() && !intf.isVlan();
               break;
            case LifShadowCommandVariant::showSubInterface:
               take = intf.isSubIntf();
               break;
            case LifShadowCommandVariant::showVlanInterface:
               take = intf.isVlan();
               break;
            default:
               VORN_CHECK(false, std::string("Unhandled variant ") + stringValue(variant));
         }
         if (!take) continue;
         // The whole 16-bit FAP id: a TCAM without FAP (2048) is a range
         // error, never FAP 0.
         if (!tcamSeen || request.systemTcamId != tcam) {
            const Velk::FapId fap = Velk::systemTcamIdToFapId(status.get(), request.systemTcamId);
            inMask = fapMask.fapId(TolmAccel::FapId::fromVelk(fap));
            tcam = request.systemTcamId;
            tcamSeen = true;
         }
         if (!inMask) continue;
         // An agent makes an interface's requests together: the set and the
         // member of the last request are looked up again only when they change.
         if (!set || set->systemTcamId() != request.systemTcamId) {
            set = result->intfSetIs(request.systemTcamId);
            member = nullptr;
         }
         if (!member || member->intfId() != intf) member = set->intfFeatureSetIs(intf);
         member->featureTypeIs(request.featureType);
      }
   }
   return result;
}

}  // namespace Hardware::VelkTunnel::LabelSharing
