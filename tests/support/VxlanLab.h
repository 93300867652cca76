#pragma once
// A switch with the VXLAN state the VNI, VSI and VTEP views read: the
// exact-match region, the in-LIF table, the ISID table and the two
// configurations, laid out into a chunk and initialised.

#include <cstdint>
#include <memory>

#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/Velk/VlanToVniMapConfig.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "VxlanController/Config.h"
#include "support/ShadowFixture.h"
#include "support/ViewRun.h"

namespace velktest {

struct VxlanLab {
   Switch sw;
   Hardware::VelkTunnel::SemRegionWriter region;
   Hardware::VelkTunnel::AradIhpLifTableWriter lifs{256};
   Hardware::Velk::HwTableWriter isid{4, 8192};
   bool withIsid = false;
   VxlanController::Config::Ptr vxlan = Pindle::make<VxlanController::Config>();
   Hardware::Velk::VlanToVniMapConfig::Ptr vlanToVni =
       Pindle::make<Hardware::Velk::VlanToVniMapConfig>();

   explicit VxlanLab(Hardware::Velk::FapType fapType) : sw(fapType, {0, 1, 2}) {}

   // An entry held by every FAP, or by the listed FAPs with one payload.
   void entryIs(Hardware::VelkTunnel::SemKeyType type, const Hardware::VelkTunnel::SemKeyWords& key,
                const Hardware::VelkTunnel::SemPayload& payload) {
      region.allFapsEntryIs(type, key, payload);
   }
   void entryIs(Hardware::VelkTunnel::SemKeyType type, const Hardware::VelkTunnel::SemKeyWords& key,
                std::initializer_list<unsigned> faps,
                const Hardware::VelkTunnel::SemPayload& payload) {
      for (unsigned f : faps) region.entryIs(type, key, TolmAccel::FapId(f), payload);
   }
   void lifIs(std::uint32_t index, std::uint8_t bank, std::uint32_t type,
              Hardware::VelkTunnel::AradLifEntry::Dwords dwords) {
      lifs.lifEntryIs(Hardware::VelkTunnel::VelkLifIndex(index, bank),
                      Hardware::VelkTunnel::AradLifEntry(type, dwords));
   }
   void isidIs(std::uint32_t vsi, std::uint32_t vni) {
      withIsid = true;
      const std::byte b[4] = {std::byte(vni), std::byte(vni >> 8), std::byte(vni >> 16),
                              std::byte(vni >> 24)};
      isid.entryIs(Hardware::Velk::systemWideFap, vsi, b);
   }

   // The entity over the laid-out chunk, initialised.
   std::unique_ptr<ViewRun> run() {
      Hardware::VelkTunnel::ShadowChunkWriter w;
      w.tableIs("arad-lif", lifs.data());
      if (withIsid) w.tableIs("arad-epni-isid", isid.data());
      w.tableManagerRegionIs(region.bytes());
      sw.chunkIs(w);
      Params p = sw.params;
      p.vxlanControllerConfig = vxlan;
      p.vlanToVniMapConfig = vlanToVni;
      auto r = std::make_unique<ViewRun>(p);
      EXPECT_TRUE(r->entity().doInit());
      return r;
   }
};

}  // namespace velktest
