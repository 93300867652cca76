#pragma once
// A Jericho2 switch with what the SRv6 endpoint views join: the endpoint
// configuration, the type-8 entries of the tunnel-termination TCAM (granted
// to database 140 on banks 1 and 3) with their actions, the uSID exact-match
// entries, the in-LIF table and the counter objects, laid out into a chunk
// and initialised.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Hardware/Velk/CounterEngineStatus.h"
#include "Hardware/Velk/Srv6EndpointCountersHwKeyMapTable.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"
#include "Hardware/VelkTunnel/TunnelTerminationTcamTableWriter.h"
#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "Srv6/EndpointCountersTable.h"
#include "VelkTcam/GrantStatus.h"
#include "support/ShadowFixture.h"
#include "support/ViewRun.h"

namespace velktest {

inline Zonet::Ip6Prefix sidOf(std::string_view text) {
   return *Zonet::Ip6Prefix::parse(text);
}

// The action that selects in-LIF lif of bank 3 on Jericho2 (revision 6,
// offset 3 x 3 x 0x8000).
constexpr std::uint32_t srv6ActionOffset = 294912;
constexpr std::uint32_t srv6ActionOf(std::uint32_t lif) {
   return srv6ActionOffset + 3 * lif;
}

struct Srv6Lab {
   Switch sw{Hardware::Velk::fapTypeJericho2, {0, 1}};
   VelkTcam::GrantStatus::Ptr grants = Pindle::make<VelkTcam::GrantStatus>();
   Hardware::VelkTunnel::TunnelTerminationTcamTableWriter tcam{8};
   Hardware::VelkTunnel::TcamActionTableWriter actions{8};
   Hardware::VelkTunnel::SemRegionWriter region;
   Hardware::VelkTunnel::AradIhpLifTableWriter lifs{1024};
   Krell::Oxa::OxaPdSrv6EndpointConfig::Ptr config =
       Pindle::make<Krell::Oxa::OxaPdSrv6EndpointConfig>();
   Hardware::Velk::Srv6EndpointCountersHwKeyMapTable::Ptr soids =
       Pindle::make<Hardware::Velk::Srv6EndpointCountersHwKeyMapTable>();
   Hardware::Velk::CounterEngineStatus::Ptr engine =
       Pindle::make<Hardware::Velk::CounterEngineStatus>();
   Srv6::EndpointCountersTable::Ptr counters = Pindle::make<Srv6::EndpointCountersTable>();

   Srv6Lab() {
      grants->grantIs({2046, 140}, {0x000a});
      engine->usableIs(true);
      engine->featureEnabledIs(66);
      Params& p = sw.params;
      p.tcamGrantStatus = grants;
      p.srv6EndpointConfig = config;
      p.sidToSoidMapConfig = soids;
      p.counterEngineStatus = engine;
      p.srv6CountersTable = counters;
   }

   void sidIs(std::string_view sid, std::uint8_t behavior, std::uint8_t flavors = 0,
              std::uint64_t fecId = 0, std::uint32_t vrfId = 0,
              Krell::Corruption corruption = Krell::Corruption::none) {
      config->sidTableIs(sidOf(sid), {behavior, flavors, vrfId, fecId}, corruption);
   }
   // A type-8 entry and its action.
   void tcamIs(std::uint8_t bank, std::uint32_t index, std::string_view prefix,
               std::uint32_t action, std::uint8_t kind = 2, std::uint8_t dipIndexType = 0,
               std::uint8_t label = 0, bool valid = true) {
      Hardware::VelkTunnel::TunnelTerminationTcamEntryState e;
      e.kind = Hardware::VelkTunnel::TunnelTerminationTcamRecord::kindIpv6;
      e.valid = valid;
      e.label = label;
      e.ip6Prefix = sidOf(prefix);
      tcam.entryIs(bank, index, e);
      actions.actionIs(bank, index, action, kind, dipIndexType);
   }
   // A uSID entry of node id node, on every FAP or on the listed ones.
   void isemIs(std::uint16_t node, std::uint32_t lif) {
      region.allFapsEntryIs(Hardware::VelkTunnel::semKeyType::isemUsidEm16, keyOf(node),
                            payloadOf(lif));
   }
   void isemIs(std::uint16_t node, TolmAccel::FapId fap, std::uint32_t lif) {
      region.entryIs(Hardware::VelkTunnel::semKeyType::isemUsidEm16, keyOf(node), fap,
                     payloadOf(lif));
   }
   // An in-LIF of bank 3 whose profile (dword0 bits 41 to 48) is profile.
   void profileIs(std::uint32_t lif, std::uint8_t profile) {
      lifs.lifEntryIs(Hardware::VelkTunnel::VelkLifIndex(lif, 3),
                      Hardware::VelkTunnel::AradLifEntry(26, {std::uint64_t{profile} << 41}));
   }
   void countersIs(std::string_view sid, std::uint32_t statObjId, Srv6::EndpointCounters now,
                   Srv6::EndpointCounters base = {}) {
      soids->entryIs(sidOf(sid), {statObjId});
      counters->currentIs(sidOf(sid), now);
      counters->baselineIs(sidOf(sid), base);
   }

   std::unique_ptr<ViewRun> run() {
      Hardware::VelkTunnel::ShadowChunkWriter w;
      w.tableIs("arad-lif", lifs.data());
      w.tableIs("arad-tunnel-term-2-tcam", tcam.data());
      w.tableIs("arad-tunnel-term-1-action", actions.data());
      w.tableManagerRegionIs(region.bytes());
      sw.chunkIs(w);
      auto r = std::make_unique<ViewRun>(sw.params);
      EXPECT_TRUE(r->entity().doInit());
      return r;
   }

   static Hardware::VelkTunnel::SemKeyWords keyOf(std::uint16_t node) {
      const std::uint64_t v = std::uint64_t{node} << 20;
      return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), 0, 0};
   }
   static Hardware::VelkTunnel::SemPayload payloadOf(std::uint32_t lif) {
      return {lif << 4 | 1, 0, 0};
   }
};

}  // namespace velktest
