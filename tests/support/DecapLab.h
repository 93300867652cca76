#pragma once
// A switch with what the MVPN and EVPN-MPLS decapsulation views read: the
// exact-match region, the in-LIF table, the route status's prefix length and
// the VRF-to-RIF configuration, laid out and initialised.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Hardware/Velk/VrfToRifIndexMapConfig.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Routing/Hardware/RouteStatus.h"
#include "support/ShadowFixture.h"
#include "support/ViewRun.h"

namespace velktest {

struct DecapLab {
   Switch sw;
   Hardware::VelkTunnel::SemRegionWriter region;
   Hardware::VelkTunnel::AradIhpLifTableWriter lifs{1024};
   Routing::Hardware::RouteStatus::Ptr routes = Pindle::make<Routing::Hardware::RouteStatus>();
   Hardware::Velk::VrfToRifIndexMapConfig::Ptr vrfs =
       Pindle::make<Hardware::Velk::VrfToRifIndexMapConfig>();
   // When false, doInit fails: no chunk is published.
   bool withChunk = true;

   explicit DecapLab(Hardware::Velk::FapType fapType = Hardware::Velk::fapTypeJericho)
       : sw(fapType, {0, 1, 2}) {}

   // The key value of a key-type-6 label termination.
   static std::uint64_t mplsKey(std::uint32_t label, bool bos, std::uint32_t innerTag = 0,
                                std::uint32_t prefix = 13) {
      return std::uint64_t{bos} | std::uint64_t{label} << 1 | std::uint64_t{innerTag} << 21 |
             std::uint64_t{prefix} << 42;
   }
   // A basic payload naming the in-LIF.
   static Hardware::VelkTunnel::SemPayload lifPayload(std::uint32_t lif) {
      return {(lif << 4) | 1, 0, 0};
   }
   void isemIs(Hardware::VelkTunnel::SemKeyType keyType, std::uint64_t key, std::uint32_t lif) {
      region.allFapsEntryIs(
          keyType, {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), 0, 0},
          lifPayload(lif));
   }
   void lifIs(std::uint32_t index, std::uint32_t type,
              Hardware::VelkTunnel::AradLifEntry::Dwords dwords) {
      lifs.lifEntryIs(Hardware::VelkTunnel::VelkLifIndex(index, 3),
                      Hardware::VelkTunnel::AradLifEntry(type, dwords));
   }

   std::unique_ptr<ViewRun> run() {
      if (withChunk) {
         Hardware::VelkTunnel::ShadowChunkWriter w;
         w.tableIs("arad-lif", lifs.data());
         w.tableManagerRegionIs(region.bytes());
         sw.chunkIs(w);
      }
      Params p = sw.params;
      p.routingHwRouteStatus = routes;
      p.vrfToRifIndexMapConfig = vrfs;
      auto r = std::make_unique<ViewRun>(p);
      EXPECT_EQ(r->entity().doInit(), withChunk);
      return r;
   }
};

}  // namespace velktest
