#pragma once
// A small switch with sub-interfaces for the sub-interface tests: ports with
// their port maps and VLAN domains, sub-interfaces with configuration and
// status, and the shadows that program them (ISEM and ESEM entries, in-LIFs,
// GLEM slots, EEDB attachment circuits), laid out with the agent-side writers.

#include <cstdint>
#include <string>
#include <vector>

#include "Bridging/Config.h"
#include "Hardware/Velk/DefaultPortLifConfig.h"
#include "Hardware/Velk/GlemTableWriter.h"
#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/Velk/SubIntfOutLifStatus.h"
#include "Hardware/Velk/VlanDomainStatus.h"
#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/DefaultPortLifMapping.h"
#include "Hardware/VelkTunnel/EedbAcFormat.h"
#include "Hardware/VelkTunnel/GlemTableFactory.h"
#include "Hardware/VelkTunnel/OutAcIndex.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Interface/EthLagIntfStatusDir.h"
#include "Interface/SubIntfConfigDir.h"
#include "Interface/SubIntfStatusDir.h"
#include "Pindle/Inspect.h"
#include "VelkTunnelLib/SubIntfPrintInfo.h"
#include "support/ShadowFixture.h"

namespace velktest {

namespace H = Hardware;

// A sub-interface and how the lab programs it.
struct SubIntfSpec {
   std::string name;            // "Ethernet1.10"
   std::uint16_t outerVid = 0;  // 4095: port mode
   std::uint16_t innerVid = Omba::VlanTagEncap::vidNone;
   Interface::IntfForwardingModel model = Interface::intfForwardingModelBridged;
   std::uint32_t lif = 0;  // in-LIF index in bank 2
   std::uint16_t lifVsi = 0;
   std::uint16_t nativeVlan = 0;
   // Bridged: global and local out-LIF; routed: the ESEM out-LIF is local.
   std::uint32_t globalOutlif = 0;
   std::uint32_t localOutlif = 0;
   std::uint32_t egressVid1 = 0;
   std::uint32_t egressVid2 = 0;
   std::uint32_t eve = 0;
};

struct SubIntfLab {
   Switch sw;
   H::Velk::FapType fapType;
   Interface::SubIntfConfigDir::Ptr configs = Pindle::make<Interface::SubIntfConfigDir>();
   Interface::SubIntfStatusDir::Ptr statuses = Pindle::make<Interface::SubIntfStatusDir>();
   Interface::EthLagIntfStatusDir::Ptr lags = Pindle::make<Interface::EthLagIntfStatusDir>();
   Bridging::Config::Ptr bridging = Pindle::make<Bridging::Config>();
   H::Velk::VlanDomainStatus::Ptr vlanDomains = Pindle::make<H::Velk::VlanDomainStatus>();
   H::Velk::SubIntfOutLifStatus::Ptr outLifs = Pindle::make<H::Velk::SubIntfOutLifStatus>();
   H::Velk::DefaultPortLifConfig::Ptr defaultLifs = Pindle::make<H::Velk::DefaultPortLifConfig>();
   H::VelkTunnel::DefaultPortLifMapping::Ptr portLifs =
       Pindle::make<H::VelkTunnel::DefaultPortLifMapping>("defaultPortLifMapping");
   H::Velk::GlobalTpidProfileConfig::Ptr tpids = Pindle::make<H::Velk::GlobalTpidProfileConfig>();

   H::VelkTunnel::AradIhpLifTableWriter lifTable{8192};
   H::Velk::HwTableWriter eedb{H::VelkTunnel::eedbAcEntrySize, 1024};
   H::VelkTunnel::SemRegionWriter sem;
   std::vector<H::Velk::EmEntry> glem;

   explicit SubIntfLab(H::Velk::FapType type = H::Velk::fapTypeJericho)
       : sw(type, {0, 1}), fapType(type) {
      for (H::Velk::FapId f : {0, 1}) sw.status->fapTypeIs(f, type);
      sem.tableIs(H::VelkTunnel::semKeyType::isemInAc);
      sem.tableIs(H::VelkTunnel::semKeyType::esemVdVsi);
      tpids->tpidInfoIs(0x8100, {0x8100, 1, 0});
      tpids->tpidInfoIs(0x88a8, {0x88a8, 2, 0});
      auto& p = sw.params;
      p.subIntfConfigDir = configs;
      p.subIntfStatusDir = statuses;
      p.ethLagIntfStatusDir = lags;
      p.bridgingConfig = bridging;
      p.vlanDomainStatus = vlanDomains;
      p.subIntfOutLifStatus = outLifs;
      p.unmatchedSubIntfDefaultLifConfig = defaultLifs;
      p.defaultPortLifMapping = portLifs;
      p.globalTpidProfileConfig = tpids;
   }

   // A front-panel port: system port, port map and VLAN domain.
   void port(const std::string& name, H::Velk::SystemPhyPortId sysPort, H::Velk::PortMap map,
             std::uint16_t vd) {
      sw.status->systemPhyPortIs(Zonet::IntfId(name), sysPort);
      sw.status->portMapIs(sysPort, map);
      vlanDomains->vlanDomainIs(map, {vd, vd});
   }

   void portChannel(const std::string& name, const std::vector<std::string>& members) {
      auto lag = Pindle::make<Interface::EthLagIntfStatus>(Zonet::IntfId(name));
      for (const auto& m : members) lag->memberIs(Zonet::IntfId(m));
      lags->intfStatusIs(Zonet::IntfId(name), lag);
   }

   // Configuration and status of a sub-interface (up, with flexible encapsulation).
   void config(const SubIntfSpec& s, bool up = true) {
      const Zonet::IntfId id(s.name);
      auto c = Pindle::make<Interface::SubIntfConfig>(id);
      auto flex = Pindle::make<Omba::FlexEncap>();
      Omba::FlexEncapEntry entry;
      Omba::VlanTagEncap encap;
      encap.outerVid = s.outerVid;
      encap.innerVid = s.innerVid;
      entry.vlanTagEncapPairIs(encap);
      flex->entryIs("encap", entry);
      c->flexEncapIs(flex);
      configs->intfConfigIs(c);
      auto st = Pindle::make<Interface::SubIntfStatus>(id);
      st->operStatusIs(up ? Interface::intfOperUp : 2);
      st->forwardingModelIs(s.model);
      statuses->intfStatusIs(st);
      bridging->switchIntfConfigIs(id, {s.nativeVlan});
   }

   // The ISEM key of a single-tagged sub-interface with TPID 0x8100 (at index
   // 1, which Jericho2 keys on).
   H::VelkTunnel::ISemKeyInAc isemKey(std::uint32_t vd, std::uint32_t vid) const {
      H::VelkTunnel::ISemKeyInAc k(0, 0, 0, 0, H::VelkTunnel::semKeyType::isemInAc);
      k.vlanDomainIs(vd);
      k.tagFormatIs(2);
      k.outerVidIs(vid);
      if (fapType == H::Velk::fapTypeJericho2) k.outerTpidIndexIs(1);
      return k;
   }
   // The ESEM key the routed path reads.
   H::VelkTunnel::ESemKeyVdVsi esemKey(std::uint32_t vd, std::uint32_t vsi) const {
      H::VelkTunnel::ESemKeyVdVsi k(0, 0, 0, 0, H::VelkTunnel::semKeyType::esemVdVsi);
      const std::uint64_t vdBits = fapType == H::Velk::fapTypeJericho2 ? 0 : (vd & 0x1ffull) << 28;
      k.valueIs(std::uint64_t{vsi} << 12 | vdBits | 1ull << 37);
      return k;
   }

   static H::VelkTunnel::SemPayload basicPayload(std::uint32_t result) {
      return {result << 4 | 1, 0, 0};
   }

   void isemEntry(H::Velk::FapId fap, std::uint32_t vd, std::uint32_t vid, std::uint32_t lif) {
      sem.entryIs(H::VelkTunnel::semKeyType::isemInAc, isemKey(vd, vid).words(),
                  TolmAccel::FapId(fap), basicPayload(lif));
   }
   void lifEntry(std::uint32_t lif, std::uint32_t type, H::VelkTunnel::AradLifEntry::Dwords d) {
      lifTable.lifEntryIs(H::VelkTunnel::VelkLifIndex(lif, 2),
                          H::VelkTunnel::AradLifEntry(type, d));
   }
   void eedbEntry(H::Velk::FapId fap, std::uint32_t outAcIndex, std::uint32_t format,
                  std::uint32_t vid1, std::uint32_t vid2, std::uint32_t eve) {
      const std::uint32_t words[3] = {format, vid1 | vid2 << 12, eve << 5};
      eedb.entryIs(fap, outAcIndex, std::as_bytes(std::span(words)));
   }
   H::VelkTunnel::OutAcIndex outAcIndexOf(std::uint32_t localOutlif) const {
      return fapType == H::Velk::fapTypeJericho2
                 ? localOutlif
                 : H::VelkTunnel::localOutlifToOutAcIndex(localOutlif, fapType);
   }

   // The ingress side of a sub-interface on the port's FAP: ISEM entry (unless
   // port mode) and an attachment-circuit in-LIF.
   void ingress(const SubIntfSpec& s, H::Velk::FapId fap, std::uint16_t vd) {
      if (s.outerVid != Omba::VlanTagEncap::vidNone) isemEntry(fap, vd, s.outerVid, s.lif);
      lifEntry(s.lif, 4, {s.lifVsi, 0, 0, 0, 0});
   }
   // Bridged egress: global out-LIF, GLEM slot and EEDB entry on the FAP.
   void bridgedEgress(const SubIntfSpec& s, H::Velk::FapId fap) {
      outLifs->globalOutLifIndexIs(Zonet::IntfId(s.name), s.globalOutlif);
      glem.push_back(H::Velk::glemEntry(fap, s.globalOutlif, s.localOutlif));
      eedbEntry(fap, outAcIndexOf(s.localOutlif), H::VelkTunnel::etpsAc_, s.egressVid1,
                s.egressVid2, s.eve);
   }
   // Routed egress: the ESEM entry of the native VLAN, with the AC data itself
   // on Jericho2, else an out-LIF and its EEDB entry.
   void routedEgress(const SubIntfSpec& s, H::Velk::FapId fap, std::uint16_t vd) {
      H::VelkTunnel::SemPayload payload;
      if (fapType == H::Velk::fapTypeJericho2) {
         payload = {2, s.eve << 20, s.egressVid1 | s.egressVid2 << 12};
      } else {
         payload = basicPayload(s.localOutlif);
         eedbEntry(fap, H::VelkTunnel::localOutlifToOutAcIndex(s.localOutlif, fapType),
                   H::VelkTunnel::etpsAc_, s.egressVid1, s.egressVid2, s.eve);
      }
      sem.entryIs(H::VelkTunnel::semKeyType::esemVdVsi, esemKey(vd, s.nativeVlan).words(),
                  TolmAccel::FapId(fap), payload);
   }
   // Everything for a sub-interface on one port.
   void program(const SubIntfSpec& s, H::Velk::FapId fap, std::uint16_t vd) {
      ingress(s, fap, vd);
      if (s.model == Interface::intfForwardingModelRouted) {
         routedEgress(s, fap, vd);
      } else {
         bridgedEgress(s, fap);
      }
   }

   std::vector<std::byte> chunk() const {
      H::VelkTunnel::ShadowChunkWriter w;
      w.tableIs("arad-lif", lifTable.data());
      w.tableIs(fapType == H::Velk::fapTypeJericho2 ? "j2-eedb-ac" : "arad-eedb-ac", eedb.data());
      w.tableIs(H::VelkTunnel::glemTableName, H::Velk::emTableData(glem));
      w.tableManagerRegionIs(sem.bytes());
      return w.chunk();
   }

   // The entity after a successful doInit and the GLEM fill that a host runs
   // before a show, printing on fd.
   H::VelkTunnel::CliHelper::Ptr create(int fd = -1) {
      sw.chunkIs(chunk());
      sw.params.outputFileDescriptor = fd;
      auto e = sw.create();
      if (!e->doInit()) ADD_FAILURE() << "doInit failed";
      e->populateGlemTables();
      return e;
   }
};

// A reflected call of a value-returning field (operation 10).
template <class R>
R callValue(H::VelkTunnel::CliHelper& e, std::uint16_t field, std::vector<void*> args) {
   R out{};
   EXPECT_EQ(e.inspectField(&out, field, Pindle::Op::call, nullptr, args.data()),
             Pindle::Res::done);
   return out;
}

// A reflected call of a gatherer (fields 168 to 171): the record or null.
inline VelkTunnelLib::SubIntfPrintInfo::Ptr callRecord(H::VelkTunnel::CliHelper& e,
                                                       std::uint16_t field,
                                                       std::vector<void*> args) {
   Pindle::Node* slot = nullptr;
   EXPECT_EQ(e.inspectField(&slot, field, Pindle::Op::call, nullptr, args.data()),
             Pindle::Res::done);
   return Pindle::dynamicCast<VelkTunnelLib::SubIntfPrintInfo>(
       Pindle::Inspect::opResDecRelNode(&slot));
}

}  // namespace velktest
