#pragma once
// A switch with what the VXLAN underlay and decapsulation views read: the
// exact-match region, the in-LIF table, the tunnel-termination TCAM and its
// actions, the grants and the route status, laid out and initialised.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"
#include "Routing/Hardware/RouteStatus.h"
#include "VelkTcam/GrantStatus.h"
#include "support/ShadowFixture.h"
#include "support/ViewRun.h"

namespace velktest {

struct TunnelLab {
   Switch sw;
   Hardware::VelkTunnel::SemRegionWriter region;
   Hardware::VelkTunnel::AradIhpLifTableWriter lifs{64};
   Hardware::VelkTunnel::TunnelTerminationTcamTableWriter tcam{8};
   Hardware::VelkTunnel::TcamActionTableWriter actions{8};
   VelkTcam::GrantStatus::Ptr grants = Pindle::make<VelkTcam::GrantStatus>();
   Routing::Hardware::RouteStatus::Ptr routes = Pindle::make<Routing::Hardware::RouteStatus>();
   // When false: the shadow is deleted after doInit, the object left out of
   // the parameters.
   bool withLifs = true, withActions = true, withRoutes = true, withGrants = true;
   // Replaces the shipped revision properties after doInit.
   std::optional<Hardware::VelkTunnel::FapRevProperties> properties;

   explicit TunnelLab(Hardware::Velk::FapType fapType = Hardware::Velk::fapTypeJericho2)
       : sw(fapType, {0, 1, 2}) {}

   void grantIs(VelkTcam::Database database, std::uint16_t bankMap) {
      grants->grantIs({2046, database}, {bankMap});
   }
   void lifIs(std::uint32_t index, std::uint32_t type,
              Hardware::VelkTunnel::AradLifEntry::Dwords dwords) {
      lifs.lifEntryIs(Hardware::VelkTunnel::VelkLifIndex(index, 3),
                      Hardware::VelkTunnel::AradLifEntry(type, dwords));
   }
   // A tunnel-termination in-LIF (type 23) of bank 3 whose forwarding VRF is vrf.
   void terminationLifIs(std::uint32_t index, std::uint32_t vrf) {
      lifIs(index, 23, {std::uint64_t{vrf} << 43});
   }

   std::unique_ptr<ViewRun> run() {
      Hardware::VelkTunnel::ShadowChunkWriter w;
      w.tableIs("arad-lif", lifs.data());
      w.tableIs("arad-tunnel-term-2-tcam", tcam.data());
      w.tableIs("arad-tunnel-term-1-action", actions.data());
      w.tableManagerRegionIs(region.bytes());
      sw.chunkIs(w);
      Params p = sw.params;
      if (withGrants) p.tcamGrantStatus = grants;
      if (withRoutes) p.routingHwRouteStatus = routes;
      auto r = std::make_unique<ViewRun>(p);
      EXPECT_TRUE(r->entity().doInit());
      if (!withLifs) r->entity().lifShadowDel();
      if (!withActions) r->entity().tunnelTerminationTcamActionShadowDel();
      if (properties) *r->entity().fapRevPropertiesIs() = *properties;
      return r;
   }
};

}  // namespace velktest
