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

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

// One TCAM's interfaces as the requests name them, before they are put in
// id order: each interface's features in the order first requested. An
// interface whose requests are not consecutive appears more than once.
struct TcamGather {
   Velk::SystemTcamId tcam;
   InLifFeatureRequestIntfSet::Ptr set;
   std::vector<std::pair<Zonet::IntfId, FeatureTypeSet>> intfs;
};

// Fills the set in id order; an interface met more than once gets its
// features in the order they were gathered.
void fill(TcamGather& g) {
   std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
   order.reserve(g.intfs.size());
   for (std::uint32_t i = 0; i < g.intfs.size(); ++i)
      order.emplace_back(g.intfs[i].first.value(), i);
   // By id, then by the order gathered; an agent's requests often come so.
   if (!std::is_sorted(order.begin(), order.end())) std::sort(order.begin(), order.end());
   g.set->intfFeatureSetReserve(order.size());
   for (const auto& [id, i] : order) {
      auto& [intf, features] = g.intfs[i];
      g.set->intfFeatureSetIs(intf, std::move(features));
   }
}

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
   std::size_t gather = 0;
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
         if (gather == gathered.size() || gathered[gather].tcam != tcam) {
            gather = 0;
            while (gather < gathered.size() && gathered[gather].tcam != tcam) ++gather;
            // The sets are made as their TCAM ids are first met, in that order.
            if (gather == gathered.size()) gathered.push_back({tcam, result->intfSetIs(tcam), {}});
         }
         // An agent makes an interface's requests together: most follow the
         // request before them on their TCAM.
         auto& intfs = gathered[gather].intfs;
         if (intfs.empty() || intfs.back().first != intf)
            intfs.emplace_back(intf, FeatureTypeSet{});
         intfs.back().second.insert(request.featureType);
      }
   }
   for (TcamGather& g : gathered) fill(g);
   return result;
}

}  // namespace Hardware::VelkTunnel::LabelSharing
