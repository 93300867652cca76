#pragma once
// The SRv6 endpoint views' part of the lab: spec.srv6Sids configured SIDs,
// each with a statistics object and counters; spec.srv6TcamEntriesPerBank
// type-8 entries in every bank of the tunnel-termination TCAM (database 140,
// all 12 banks granted); spec.srv6IsemEntries uSID exact-match entries. It
// uses the tunnel-termination TCAM the VRF-selection view's part fills, so a
// lab has one or the other. Everything is a function of its number.
//
// SID i is fc00:<i / 2>:<i>::/48: two SIDs per uSID block, node id i. TCAM
// entry k (bank k / n, index k % n) is the block fc00:<k>::/32, valid but at
// every 16th number, its action selecting in-LIF k. Exact-match entry m is
// node id m, its in-LIF 7 m modulo 2^17.

#include <cstdint>

#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Krell/Oxa/Srv6SidConfig.h"
#include "LabSpec.h"
#include "Srv6/EndpointCountersTable.h"
#include "Zonet/Ip6Prefix.h"

namespace velklab {

struct Srv6LabSid {
   Zonet::Ip6Prefix sid;
   Krell::Oxa::Srv6SidConfig config;
   std::uint32_t statObjId = 0;
   Srv6::EndpointCounters current;
   Srv6::EndpointCounters baseline;
};

Srv6LabSid srv6LabSid(std::uint32_t i);

struct Srv6LabTcamEntry {
   Zonet::Ip6Prefix block;
   bool valid = false;
   std::uint32_t action = 0;
   std::uint8_t dipIndexType = 0;
};
Srv6LabTcamEntry srv6LabTcamEntry(std::uint32_t k);
// The in-LIF that TCAM entry k's action selects.
inline std::uint32_t srv6LabTcamLif(std::uint32_t k) {
   return k;
}
inline std::uint32_t srv6LabIsemLif(std::uint32_t m) {
   return (7 * m) & 0x1ffff;
}

void layOutSrv6Tcam(const LabSpec& spec, Hardware::VelkTunnel::ShadowChunkWriter& chunk);
void addSrv6IsemEntries(const LabSpec& spec, Hardware::VelkTunnel::SemRegionWriter& region);

}  // namespace velklab
