#pragma once
// What the EVPN-MPLS encapsulation entries of one operation read through:
// the system's chip generation, the readers of the ISEM attachment-circuit
// and ESEM C-VID tables, the in-LIF table and the hardware index of TPID
// 0x8100. Made once per operation and shared by all its entry lookups.

#include <cstdint>

#include "Bridging/VlanId.h"
#include "Hardware/VelkTunnel/SemShadowTableReader.h"
#include "TolmAccel/FapId.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/EvpnMplsEncapEntry.h"
#include "Zonet/IntfId.h"

namespace Hardware::VelkTunnel {

struct EvpnMplsEncapReads {
   explicit EvpnMplsEncapReads(const CliHelper& cli);

   const CliHelper& cli;
   bool jericho2;
   SemShadowTableReader::Ptr isemInAc;
   SemShadowTableReader::Ptr esemCvid;
   // Jericho2 keys carry the index of TPID 0x8100 in bits 35 to 37.
   std::uint8_t tpidIndex = 0;
};

// evpnMplsEncapEntryForIntf through prepared reads.
EvpnMplsEncapEntry evpnMplsEncapEntry(const EvpnMplsEncapReads& reads, Bridging::VlanId vlanId,
                                      Zonet::IntfId intfId, Bridging::VlanIdOrNone subintfVlanId,
                                      const Pindle::String& intfShortNameToPrint);
// The same after its trace line, shadow check and port lookup: for an
// interface whose port has that VLAN domain and FAP (both shadows there).
EvpnMplsEncapEntry evpnMplsEncapEntryOnPort(const EvpnMplsEncapReads& reads,
                                            Bridging::VlanId vlanId, Zonet::IntfId intfId,
                                            Bridging::VlanIdOrNone subintfVlanId,
                                            const Pindle::String& intfShortNameToPrint,
                                            std::uint32_t vlanDomain, TolmAccel::FapId fap);

}  // namespace Hardware::VelkTunnel
