#pragma once
// A switch whose chunk holds the TCAM shadows, for the tests of the TCAM
// views: the grants, the two TCAMs and their actions laid out with the
// agent-side writers, the entity initialised over them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTableWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"
#include "VelkTcam/GrantStatus.h"
#include "support/ShadowFixture.h"
#include "support/ViewRun.h"

namespace velktest {

struct TcamSwitch {
   Switch sw;
   VelkTcam::GrantStatus::Ptr grants = Pindle::make<VelkTcam::GrantStatus>();
   Hardware::VelkTunnel::TunnelTerminationTcamTableWriter termTcam;
   Hardware::VelkTunnel::TcamActionTableWriter termActions;
   Hardware::VelkTunnel::Ip6VrfSelectionTcamTableWriter vrfTcam;
   Hardware::VelkTunnel::TcamActionTableWriter vrfActions;
   // Lays the tunnel-termination TCAM out under this header instead of its own.
   std::optional<Hardware::Velk::HwTableHeader> termTcamHeader;

   explicit TcamSwitch(Hardware::Velk::FapType fapType = Hardware::Velk::fapTypeJericho2,
                       std::uint32_t entriesPerBank = 8)
       : sw(fapType),
         termTcam(entriesPerBank),
         termActions(entriesPerBank),
         vrfTcam(entriesPerBank),
         vrfActions(entriesPerBank) {
      sw.params.tcamGrantStatus = grants;
   }

   void grantIs(VelkTcam::Database database, std::uint16_t bankMap) {
      grants->grantIs({2046, database}, {bankMap});
   }

   // The entity over the chunk, initialised; printing on a memfd.
   std::unique_ptr<ViewRun> run() {
      Hardware::VelkTunnel::ShadowChunkWriter w;
      w.tableIs("arad-tunnel-term-2-tcam",
                termTcamHeader ? termTcam.data(*termTcamHeader) : termTcam.data());
      w.tableIs("arad-tunnel-term-1-action", termActions.data());
      w.tableIs("ip-vrf-select-tcam", vrfTcam.data());
      w.tableIs("ip-vrf-select-action", vrfActions.data());
      sw.chunkIs(w);
      auto r = std::make_unique<ViewRun>(sw.params);
      EXPECT_TRUE(r->entity().doInit());
      return r;
   }
};

}  // namespace velktest
