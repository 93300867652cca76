// The EVPN-MPLS encapsulation entry of one VLAN on one interface: the VLAN
// domain and FAP of the interface's port, on Jericho2 the VLAN tag of the
// ESEM C-VID entry, then the ISEM attachment-circuit entry and its in-LIF.
#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/IntfVlanDomain.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/l2_views/EvpnMplsEncapReads.h"

namespace Hardware::VelkTunnel {

namespace {

// Finds how one VLAN on one interface is programmed by chaining two shadow lookups: a key of VLAN
// domain and outer VLAN leads to an ISEM payload, whose LIF index selects the in-LIF entry. The
// entry points nest: the CliHelper method builds the reads, evpnMplsEncapEntry resolves the port,
// and evpnMplsEncapEntryOnPort does the lookups for callers that already hold domain and FAP.
// Jericho2 results carry a global in-LIF for the dual-home table, while other chips take tunnel id
// and label straight from the LIF entry.
constexpr Bridging::VlanTpid defaultTpid = 0x8100;
// What a system without a registration of 0x8100 keys on.
constexpr Velk::GlobalTpidInfo unregisteredTpid{defaultTpid, 5, 0};
constexpr std::uint8_t acBank = 2;

// A missing profile config and a config without 0x8100 both end in the unregistered default, so
// the key has an index either way.
std::uint8_t defaultTpidIndex(const CliHelper& cli) {
   const auto& config = cli.globalTpidProfileConfig();
   const Velk::GlobalTpidInfo* info = config ? config->tpidInfo(defaultTpid) : nullptr;
   return (info ? *info : unregisteredTpid).hwTpidIndex(cli.velkSystemStatus());
}

}  // namespace

// Members initialise in declaration order, and jericho2 must stay ahead of esemCvid and tpidIndex,
// which test it. The helper is held by reference and must outlive the reads.
EvpnMplsEncapReads::EvpnMplsEncapReads(const CliHelper& c)
    : cli(c),
      jericho2(c.oldestFap() == Velk::fapTypeJericho2),
      isemInAc(semReader(c.semShadow(), semKeyType::isemInAc)),
      esemCvid(jericho2 ? semReader(c.semShadow(), semKeyType::esemCvidVdFodo)
                        : SemShadowTableReader::Ptr()),
      tpidIndex(jericho2 ? defaultTpidIndex(c) : 0) {}

EvpnMplsEncapEntry evpnMplsEncapEntry(const EvpnMplsEncapReads& reads, Bridging::VlanId vlanId,
                                      Zonet::IntfId intfId, Bridging::VlanIdOrNone subintfVlanId,
                                      const Pindle::String& intfShortNameToPrint) {
   VELK_TRACE(8, "evpnMplsEncapEntryForIntf");
   // A failed doInit leaves no shadows: nothing is programmed.
   if (!reads.cli.semShadow() || !reads.cli.lifShadow()) return {};
   std::uint32_t vlanDomain = 0;
   TolmAccel::FapId fap;
   if (!vlanDomainAndFapIdForIntf(intfId, reads.cli.velkSystemStatus(),
                                  reads.cli.vlanDomainStatus(), vlanDomain, fap))
      return {};
   return evpnMplsEncapEntryOnPort(reads, vlanId, intfId, subintfVlanId, intfShortNameToPrint,
                                   vlanDomain, fap);
}

EvpnMplsEncapEntry evpnMplsEncapEntryOnPort(const EvpnMplsEncapReads& reads,
                                            Bridging::VlanId vlanId, Zonet::IntfId intfId,
                                            Bridging::VlanIdOrNone subintfVlanId,
                                            const Pindle::String& intfShortNameToPrint,
                                            std::uint32_t vlanDomain, TolmAccel::FapId fap) {
   const char* fn = "evpnMplsEncapEntryForIntf";
   EvpnMplsEncapEntry result;
   const std::uint32_t vlan = vlanId.value();

   if (reads.jericho2) {
      // The C-VID entry is read present or not: a missing one gives tag 0.
      const ESemKeyCvidVdFodo cvidKey(vlan << 12, 1, 0, 0, semKeyType::esemCvidVdFodo);
      const SemPayload cvid = semLookup(reads.esemCvid, fap, cvidKey);
      // Filled before the ISEM lookup, so a Jericho2 result still names its VLAN and interface
      // when the attachment circuit is missing.
      result.vlanId = vlan;
      result.intfShortName = intfShortNameToPrint;
      result.vlanDomain = vlanDomain;
      result.vlanTag = static_cast<std::uint16_t>(cvid.p2 & 0xfffu);
   }

   // A subinterface is keyed by its own VLAN, though the result still reports the bridging VLAN.
   const std::uint32_t outer = subintfVlanId.isNone() ? vlan : subintfVlanId.value();
   // Domain in bits 0 to 8, bit 10 set, outer VLAN in bits 11 to 22: domain 5 with VLAN 100 gives
   // 0x32405.
   ISemKeyInAc key((vlanDomain & 0x1ffu) | 0x400u | ((outer & 0xfffu) << 11), 0, 0, 0,
                   semKeyType::isemInAc);
   if (reads.jericho2) key.outerTpidIndexIs(reads.tpidIndex);
   const SemPayload payload = semLookup(reads.isemInAc, fap, key);
   if (!semPresent(payload)) {
      if (!reads.jericho2)
         VELK_TRACE(0, fn << " no isem entry for ( " << vlan << ", " << intfId << " )");
      return result;
   }

   // Seventeen bits from bit 4 up: data 0x12340 gives index 0x1234.
   const std::uint32_t index =
       static_cast<std::uint32_t>(semPayloadBasic(payload).data >> 4) & 0x1ffffu;
   const auto& lifs = reads.cli.lifShadow();
   const AradLifEntry lif = lifs ? lifs->lifEntry(VelkLifIndex(index, acBank)) : AradLifEntry();
   if (lif.lifType() != AradLifEntry::lifTypeAc) {
      if (!reads.jericho2)
         VELK_TRACE(0, fn << " not a valid lif entry for ( " << vlan << ", " << intfId << " )");
      return result;
   }
   if (reads.jericho2) {
      // Bits 41 to 56; evpnMplsEncapRows takes a value of 0 as no global in-LIF.
      result.globInLif = static_cast<std::uint32_t>(lif.dword1() >> 41) & 0xffffu;
      return result;
   }
   result.vlanId = vlan;
   result.intfShortName = intfShortNameToPrint;
   result.vlanDomain = vlanDomain;
   result.lifBank = acBank;
   result.lifIndex = index;
   result.vlanTag = static_cast<std::uint16_t>(lif.dword0() >> 48) & 0xfffu;
   // The cast keeps bits 20 to 27, so bit 27 becomes the tunnel-set flag, and the label is the 20
   // bits below. With a low part of 0x8300010 the id is 0x83 and the label 16.
   result.hwTunnelId = static_cast<std::uint8_t>(lif.dword2() >> 20);
   result.esiLabel = static_cast<std::uint32_t>(lif.dword2()) & 0xfffffu;
   return result;
}

EvpnMplsEncapEntry CliHelper::evpnMplsEncapEntryForIntf(
    Bridging::VlanId vlanId, Zonet::IntfId intfId, Bridging::VlanIdOrNone subintfVlanId,
    const Pindle::String& intfShortNameToPrint) const {
   return evpnMplsEncapEntry(EvpnMplsEncapReads(*this), vlanId, intfId, subintfVlanId,
                             intfShortNameToPrint);
}

}  // namespace Hardware::VelkTunnel
