#include "VelkTunnel/label_sharing/InLifFeatureRequestReader.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Hardware/VelkTunnel/InLifFeatureRequestDir.h"
#include "TolmAccel/FapId.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "Vorn/Check.h"
#include "Vorn/HashMap2018.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

// One TCAM's interfaces as the requests name them, before they are put in
// id order: each interface's features in the order first requested.
struct TcamGather {
   InLifFeatureRequestIntfSet::Ptr set;
   std::vector<std::pair<Zonet::IntfId, FeatureTypeSet>> intfs;
   Vorn::HashMap2018<Zonet::IntfId, std::uint32_t> position;
};

}  // namespace

InLifFeatureRequestPerTcamId::PtrConst readInLifFeatureRequestsJericho2(
    const CliHelper& cliHelper, LifShadowCommandVariant variant, TolmAccel::Fapmask fapMask) {
   auto result = Pindle::make<InLifFeatureRequestPerTcamId>();
   const auto& input = cliHelper.inLifFeatureRequestInputDir();
   if (!input) return result;
   const auto& status = cliHelper.velkSystemStatus();
   // The requests are gathered flat and each set is then filled in id order:
   // thousands of interfaces cost no tree insertion in request order.
   std::vector<TcamGather> gathered;
   TcamGather* gather = nullptr;
   FeatureTypeSet* member = nullptr;
   Zonet::IntfId memberIntf;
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
         if (!gather || gather->set->systemTcamId() != request.systemTcamId) {
            // The sets are made as their TCAM ids are first met, in that order.
            const auto set = result->intfSetIs(request.systemTcamId);
            auto g = std::find_if(gathered.begin(), gathered.end(),
                                  [&](const TcamGather& t) { return t.set == set; });
            if (g == gathered.end()) g = gathered.insert(g, TcamGather{set, {}, {}});
            gather = &*g;
            member = nullptr;
         }
         if (!member || memberIntf != intf) {
            const std::uint32_t* known = gather->position.get(intf);
            const auto at = known ? *known : static_cast<std::uint32_t>(gather->intfs.size());
            if (!known) {
               gather->position.insertOrAssign(intf, at);
               gather->intfs.emplace_back(intf, FeatureTypeSet{});
            }
            member = &gather->intfs[at].second;
            memberIntf = intf;
         }
         member->insert(request.featureType);
      }
   }
   for (TcamGather& g : gathered) {
      std::sort(g.intfs.begin(), g.intfs.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      for (auto& [intf, features] : g.intfs) g.set->intfFeatureSetIs(intf, std::move(features));
   }
   return result;
}

}  // namespace Hardware::VelkTunnel::LabelSharing
