// The EVPN-MPLS encapsulation view's objects (LabEvpn.h): the ports, the
// port-channels, the sub-interfaces and VLAN configurations join the Layer-2
// objects of LabSubIntfs.cpp, which write them; the EVPN status is this
// part's. The in-LIFs and ISEM entries go in the chunk (LabChunk.cpp).
#include "LabEvpn.h"

#include <ostream>

#include "Hardware/VelkTunnel/SemKeys.h"
#include "LabParts.h"

namespace velklab {

namespace {

using namespace Hardware::VelkTunnel;

constexpr AradLifBank acBank = 2;

// Calls each(v, port, lif) for every programmed (VLAN, port), in walk order.
template <class Each>
void forEachProgrammed(const LabSpec& spec, Each each) {
   // The callback receives the VLAN, port, VLAN domain, VID and in-LIF number. Numbers start at 1
   // and increase only on a call, so both writers below must use this walk for an ISEM entry to
   // name the right in-LIF.
   std::uint32_t lif = 1;
   for (std::uint32_t v = 1; v <= spec.evpnVlans; ++v) {
      each(v, evpnFirstPort(v), evpnPortVlanDomain(evpnFirstPort(v)), v, lif++);
      each(v, evpnSecondPort(v), evpnPortVlanDomain(evpnSecondPort(v)), v, lif++);
      each(v, evpnSubIntfPort(v), evpnPortVlanDomain(evpnSubIntfPort(v)), evpnSubIntfVlan(v),
           lif++);
      for (std::uint32_t m = 0; m < evpnMembers; ++m) {
         // A skipped member consumes no number. VLANs 1 to 7 take six each, VLAN 8 takes 43 to 47,
         // and VLAN 9 starts at 48.
         if (!evpnMemberProgrammed(v, m)) continue;
         const std::uint32_t port = evpnMemberPort(evpnPortChannel(v), m);
         each(v, port, evpnPortVlanDomain(port), v, lif++);
      }
   }
}

void makeEvpn(const LabSpec& spec, Lab& lab) {
   // With no VLANs the status stays null, which is how writeEvpn knows to write nothing. Otherwise
   // the system status, VLAN domains and the directories used below must already exist, because
   // this function only adds to them.
   if (spec.evpnVlans == 0) return;
   for (std::uint32_t p = 0; p < evpnPorts; ++p) {
      lab.velkSystemStatus->systemPhyPortIs(Zonet::IntfId(evpnPortName(p)), evpnSystemPort(p));
      lab.velkSystemStatus->portMapIs(evpnSystemPort(p), evpnPortMap(p));
      lab.vlanDomainStatus->vlanDomainIs(evpnPortMap(p),
                                         {evpnPortVlanDomain(p), evpnPortVlanDomain(p)});
   }
   for (std::uint32_t po = 0; po < 5; ++po) {
      const Zonet::IntfId id(evpnPortChannelName(po));
      auto lag = Pindle::make<Interface::EthLagIntfStatus>(id);
      // All three members join the port-channel, even the one that some VLANs leave unprogrammed.
      // Port-channel 2 gets ports 27, 32 and 37, on FAPs 2, 3 and 3.
      for (std::uint32_t m = 0; m < evpnMembers; ++m)
         lag->memberIs(Zonet::IntfId(evpnPortName(evpnMemberPort(po, m))));
      lab.ethLagIntfStatusDir->intfStatusIs(id, lag);
   }
   lab.evpnStatus = Pindle::make<Evpn::EvpnStatus>();
   for (std::uint32_t v = 1; v <= spec.evpnVlans; ++v) {
      const Bridging::VlanId vlan(v);
      auto sub = Pindle::make<Interface::SubIntfConfig>(Zonet::IntfId(evpnSubIntfName(v)));
      // The encapsulation VLAN differs from the bridging VLAN the sub-interface joins: for v = 7,
      // Ethernet223.7 carries tag 8 but belongs to VLAN 7.
      sub->dot1qEncapIs({evpnSubIntfVlan(v), 0});
      lab.subIntfConfigDir->intfConfigIs(sub);
      auto config = Pindle::make<Bridging::VlanConfig>(vlan);
      config->intfIs(Zonet::IntfId(evpnPortName(evpnFirstPort(v))));
      // The VLAN lists the port-channel itself, while the hardware entries are written for its
      // member ports.
      config->intfIs(Zonet::IntfId(evpnPortChannelName(evpnPortChannel(v))));
      config->intfIs(Zonet::IntfId(evpnSubIntfName(v)));
      config->intfIs(Zonet::IntfId(evpnPortName(evpnSecondPort(v))));
      lab.bridgingConfig->vlanConfigIs(config);
      lab.evpnStatus->vlanToDot1qIs(vlan, Bridging::VlanIdOrNone(vlan));
   }
}

bool writeEvpn(const Lab& lab, std::ostream& out) {
   if (!lab.evpnStatus) return false;
   out << "{\"vlanToDot1q\": [";
   // The separator is empty before the first element, so neither an empty map nor the last element
   // leaves a stray comma.
   const char* comma = "";
   for (const auto& [vlan, dot1q] : lab.evpnStatus->vlanToDot1q()) {
      out << comma << "{\"vlan\": " << vlan.value() << ", \"dot1q\": " << dot1q.value() << "}";
      comma = ", ";
   }
   out << "]}";
   return true;
}

}  // namespace

std::string evpnPortName(std::uint32_t p) {
   return "Ethernet" + std::to_string(201 + p);
}

Hardware::Velk::PortMap evpnPortMap(std::uint32_t p) {
   // Ten consecutive ports share a FAP: p = 27 gives FAP 2, port 327.
   return {static_cast<Hardware::Velk::FapId>(p / 10), 300 + p, 0};
}

std::string evpnSubIntfName(std::uint32_t v) {
   return evpnPortName(evpnSubIntfPort(v)) + "." + std::to_string(v);
}

std::string evpnPortChannelName(std::uint32_t po) {
   return "Port-Channel" + std::to_string(201 + po);
}

void evpnInLifsIs(const LabSpec& spec, AradIhpLifTableWriter& lifs) {
   // The bank is selected before its entries, and not at all in a lab without EVPN VLANs.
   if (spec.evpnVlans) lifs.bankIs(acBank);
   forEachProgrammed(spec, [&](std::uint32_t v, std::uint32_t, std::uint32_t, std::uint32_t,
                               std::uint32_t lif) {
      // The tag fills the top 16 bits of the first word. The third word holds the tunnel above a
      // 20-bit label, so 100000 + lif must stay below 2^20. In-LIF 16, the first member port of
      // VLAN 3, gets tag 3, tunnel 0x85 and label 100016.
      lifs.lifEntryIs(VelkLifIndex(lif, acBank),
                      AradLifEntry(AradLifEntry::lifTypeAc,
                                   {std::uint64_t{evpnTag(lif, v)} << 48, 0,
                                    std::uint64_t{evpnTunnel(lif)} << 20 | evpnLabel(lif), 0, 0}));
   });
}

void evpnSemEntriesIs(const LabSpec& spec, SemRegionWriter& region) {
   if (spec.evpnVlans) region.tableIs(semKeyType::isemInAc);
   forEachProgrammed(spec, [&](std::uint32_t, std::uint32_t port, std::uint32_t vd,
                               std::uint32_t vid, std::uint32_t lif) {
      // Tag format 2 is the single-tagged form, so no inner VID is set. The domain and VID must
      // equal those makeEvpn gave the port and interface.
      ISemKeyInAc key(0, 0, 0, 0, semKeyType::isemInAc);
      key.vlanDomainIs(vd);
      key.tagFormatIs(2);
      key.outerVidIs(vid);
      // The entry goes to the FAP that owns the port, and its payload carries the in-LIF number
      // above four low bits: 16 becomes 257.
      region.entryIs(semKeyType::isemInAc, key.words(),
                     TolmAccel::FapId::fromVelk(evpnPortMap(port).fapId), {lif << 4 | 1, 0, 0});
   });
}

const LabPart evpnStatusPart{"evpnStatus", makeEvpn, writeEvpn};

}  // namespace velklab
