#pragma once
// A switch with a shadow chunk, for the tests of doInit and the views: the
// chunk is laid out with the agent-side writers and served from memory.

#include <string>
#include <vector>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "support/CliHelperFixture.h"

namespace velktest {

struct Switch {
   Pindle::Ptr<Gantry::MemoryGantryManager> gantry =
       Pindle::make<Gantry::MemoryGantryManager>(Gantry::PlatformType::simulation);
   Hardware::Velk::Status::Ptr status = Pindle::make<Hardware::Velk::Status>();
   Hardware::Velk::MdbStatus::Ptr mdb = Pindle::make<Hardware::Velk::MdbStatus>();
   Params params;

   explicit Switch(Hardware::Velk::FapType fapType = Hardware::Velk::fapTypeJericho,
                   std::vector<Hardware::Velk::FapId> faps = {0, 1}) {
      status->fapTypeIs(fapType);
      for (auto f : faps) status->fapIs(f, "Fap" + std::to_string(f));
      params.gantry = gantry;
      params.velkSystemStatus = status;
      params.mdbStatus = mdb;
      params.inLifParser = Hardware::VelkTunnel::LabelSharing::InLifParser::inLifParser();
   }

   void chunkIs(std::vector<std::byte> bytes) { gantry->chunkIs(params.name, std::move(bytes)); }
   void chunkIs(const Hardware::VelkTunnel::ShadowChunkWriter& w) { chunkIs(w.chunk()); }

   Hardware::VelkTunnel::CliHelper::Ptr create() const { return params.create(); }
};

}  // namespace velktest
