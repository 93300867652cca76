// How one sub-interface is programmed on one physical port: the in-LIF from
// its ISEM entry (or the port's default LIF), the in-LIF entry, and the
// egress attachment circuit from the GLEM and EEDB (bridged) or the ESEM
// (routed). Every gatherer ends with a null record, after a trace line,
// where the programming cannot be followed.
#include <cstdio>
#include <optional>

#include "Hardware/VelkTunnel/EedbAcFormat.h"
#include "Hardware/VelkTunnel/OutAcIndex.h"
#include "VelkTunnel/Cli/CellText.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/l2_views/SubIntfPorts.h"
#include "VelkTunnel/l2_views/SubIntfReads.h"
#include "Vorn/Check.h"

namespace Hardware::VelkTunnel {

namespace {

using VelkTunnelLib::SubIntfPrintInfo;

// The l2 and l3 gatherers require a bridged or a routed sub-interface. The l2l3 gatherer accepts
// both and picks the egress path from the forwarding model.
enum class Gatherer { l2l3, l2, l3 };

// The result prefixes the trace lines. Calls that come through subIntfEntryWithReads carry the
// same names as direct calls to the helpers.
const char* nameOf(Gatherer g) {
   switch (g) {
      case Gatherer::l2l3:
         return "subIntfL2L3EntryHelper";
      case Gatherer::l2:
         return "subIntfL2EntryHelper";
      case Gatherer::l3:
         return "subIntfL3EntryHelper";
   }
   return "";
}

// The bank joined to the number found in an ISEM entry. A default port LIF arrives with its bank
// already set.
constexpr AradLifBank acBank = 2;

// What the egress side gives a record.
struct Egress {
   // Zero remains where a path has no value: the AC-statistics path sets no shownOutAc, and the
   // routed path sets no globalOutlif.
   std::uint32_t outerVid = 0;
   std::uint32_t innerVid = 0;
   std::uint32_t eve = 0;
   std::uint32_t shownOutAc = 0;
   std::uint32_t globalOutlif = 0;
};

// This wording goes into the trace line alone. The test itself is written out in eedbEgress, so a
// change to the accepted formats has to be made in both places.
constexpr const char* eedbFormatCondition =
    "eedbAcShadow()->acFormat( fapId, outAcIndex ).eedbArrFormat() == etpsAc_ || "
    "eedbAcShadow()->acFormat( fapId, outAcIndex ).eedbArrFormat() == etpsAcNonEmBuster_";

// The EEDB AC entry's tags and profile; nothing for an entry of another format,
// which this gathering does not decode.
std::optional<Egress> eedbEgress(const CliHelper& self, const char* fn, TolmAccel::FapId fap,
                                 OutAcIndex outAcIndex) {
   const VelkEedbAcTable::Ptr table = self.eedbAcShadow();
   if (!table) {
      VELK_TRACE(0, fn << ": no eedbAcShadow");
      return std::nullopt;
   }
   const EedbAcFormat format = table->acFormat(fap, outAcIndex);
   // The tags and the edit profile are read after this test because their place depends on the
   // entry's format.
   if (format.eedbArrFormat() != etpsAc_ && format.eedbArrFormat() != etpsAcNonEmBuster_) {
      VELK_TRACE(0, fn << ": " << eedbFormatCondition << " failed: format "
                       << format.eedbArrFormat() << " at outAcIndex " << outAcIndex);
      return std::nullopt;
   }
   // The outlif numbers stay zero here. The callers fill them in, since they know the number that
   // led to this entry.
   Egress e;
   e.outerVid = format.vid1();
   e.innerVid = format.vid2();
   e.eve = format.vlanEditProfile();
   return e;
}

}  // namespace

// Null covers both a missing status and a sub-interface without an entry, and bridgedEgress traces
// the two alike. The function sits outside the unnamed namespaces, so it has external linkage.
const std::uint32_t* subIntfGlobalOutlif(const CliHelper& self, const Zonet::IntfId& subIntfId) {
   const Velk::SubIntfOutLifStatus::PtrConst& outLifs = self.subIntfOutLifStatus();
   return outLifs ? outLifs->globalOutLifIndex(subIntfId) : nullptr;
}

namespace {

// Follows the bridged chain: sub-interface to global outlif, through the GLEM to the FAP's local
// outlif, then to the out AC index and its EEDB entry. A gap at any step ends with nothing.
std::optional<Egress> bridgedEgress(const CliHelper& self, const char* fn,
                                    const Zonet::IntfId& intfId, const Zonet::IntfId& subIntfId,
                                    TolmAccel::FapId fap8, Velk::FapId fap16, Velk::FapType fapType,
                                    const SubIntfReads& reads) {
   // Once reads.read is set, its global outlif is final. A null there means absent and does not
   // cause a second lookup.
   const std::uint32_t* globalOutlif =
       reads.read ? reads.globalOutlif : subIntfGlobalOutlif(self, subIntfId);
   if (!globalOutlif) {
      VELK_TRACE(0, fn << ": subintfId not present in subIntfOutLifStatus");
      return std::nullopt;
   }
   // A GLEM result read earlier is reused if it was read for this same port. For another port the
   // entry is fetched again, because the GLEM key includes the FAP and a different port may sit on
   // a different one.
   const auto local = reads.read && reads.glemPort == intfId
                          ? reads.glem
                          : self.glemTableGet(Velk::FapGlobalOutlif{*globalOutlif, fap16});
   if (!local) {
      VELK_TRACE(0, fn << ": fapGlobalOutlif not present in glemTable");
      return std::nullopt;
   }
   const Velk::Outlif localOutlif = local->localOutlif;
   // On Jericho2 the local outlif is itself the index; other FAP types need the conversion.
   const OutAcIndex outAcIndex = fapType == Velk::fapTypeJericho2
                                     ? localOutlif
                                     : localOutlifToOutAcIndex(localOutlif, fapType);
   auto e = eedbEgress(self, fn, fap8, outAcIndex);
   if (!e) return std::nullopt;
   // The record shows the local outlif, not the index derived from it for the EEDB read.
   e->shownOutAc = localOutlif;
   e->globalOutlif = *globalOutlif;
   return e;
}

// Finds the ESEM entry by VLAN domain and VSI. The tags then come either from the payload itself
// or from the EEDB entry it points to, depending on the AC-statistics flag.
std::optional<Egress> routedEgress(const CliHelper& self, const char* fn, TolmAccel::FapId fap8,
                                   std::uint16_t vsi, std::uint32_t vd, Velk::FapType fapType,
                                   bool acStatistics) {
   ESemKeyVdVsi key(0, 0, 0, 0, semKeyType::esemVdVsi);
   // The VSI takes bits 12 to 27, the low nine bits of the VLAN domain take bits 28 to 36, and bit
   // 37 is set. VSI 5 in domain 3 gives 0x2030005000. The 64-bit casts keep the upper bits from
   // being lost in the shift.
   key.valueIs(std::uint64_t{vsi} << 12 | std::uint64_t{vd & 0x1ffu} << 28 | 1ull << 37);
   // This must come before the lookup, since on Jericho2 the VLAN domain is cleared from the key.
   key = self.maybeZeroFieldsInEsemKey(key);
   VELK_TRACE(7, fn << ": eSemKey: " << key);
   VELK_TRACE(7, fn << ": eFap: " << fap8);
   const SemPayload payload =
       semLookup(semReader(self.semShadow(), semKeyType::esemVdVsi), fap8, key);
   if (!semPresent(payload)) {
      VELK_TRACE(0, fn << ": esemEntry not present");
      return std::nullopt;
   }
   VELK_TRACE(7, fn << ": eSemPayload: " << payload);
   // With AC statistics the payload carries both VIDs and the edit profile, so the EEDB is not
   // read and the shown out AC stays 0.
   if (acStatistics) {
      // A payload of another type is refused, because its bits would be decoded under the wrong
      // layout.
      if (payload.payloadType() != SemPayloadType::esemPayloadEtpsAcStat_) {
         VELK_TRACE(0, fn << ": eSemPayload.payloadType() == "
                             "SemPayloadType::esemPayloadEtpsAcStat_ failed: type "
                          << unsigned{static_cast<std::uint8_t>(payload.payloadType())});
         return std::nullopt;
      }
      const EsemPayloadEtpsAcStat ac(payload);
      Egress e;
      e.outerVid = ac.vid1();
      e.innerVid = ac.vid2();
      e.eve = ac.vlanEditProfile();
      return e;
   }
   // Without AC statistics the payload holds an outlif. It is converted to an index for the EEDB
   // read, and the outlif itself is what the record shows.
   const std::uint32_t outLif = semPayloadBasic(payload).result();
   auto e = eedbEgress(self, fn, fap8, localOutlifToOutAcIndex(outLif, fapType));
   if (!e) return std::nullopt;
   e->shownOutAc = outLif;
   return e;
}

// The AC-statistics flag of the FAP type; clear without properties for it.
bool acStatisticsOf(const FapRevProperties::PtrConst& props, Velk::FapType fapType) {
   const auto p = props ? props->properties(fapType) : nullptr;
   return p && p->acStatistics() != 0;
}

// Works from port map to tags, VLAN domain, in-LIF, LIF entry and egress side, each step needing
// the one before. The first step that fails returns null, so a record is either complete or
// absent.
SubIntfPrintInfo::Ptr gather(const CliHelper& self, Gatherer g, const Zonet::IntfId& intfId,
                             const Zonet::IntfId& subIntfId,
                             const Interface::SubIntfConfig::PtrConst& config,
                             const Interface::SubIntfStatus::PtrConst& status, std::uint16_t vsi,
                             const SubIntfReads& reads = {}) {
   const char* fn = nameOf(g);
   VELK_TRACE(8, fn << ": intfId: " << intfId << " subIntfId " << subIntfId);
   if (!config || !status) {
      VELK_TRACE(0, fn << ": no subIntfConfig or subIntfStatus for subIntfId: " << subIntfId);
      return nullptr;
   }
   // The l2 and l3 helpers rely on their callers for the forwarding model. subIntfEntryWithReads
   // tests it beforehand and returns null on a mismatch, so its calls satisfy these checks.
   if (g == Gatherer::l2) {
      VORN_CHECK(status->forwardingModel() == Interface::intfForwardingModelBridged,
                 "subIntfStatus->forwardingModel() == Interface::intfForwardingModelBridged_");
   } else if (g == Gatherer::l3) {
      VORN_CHECK(status->forwardingModel() == Interface::intfForwardingModelRouted,
                 "subIntfStatus->forwardingModel() == Interface::intfForwardingModelRouted_");
   }

   const Velk::Status::PtrConst sys = self.velkSystemStatus();
   const Velk::PortMap portMap = intfPortMap(sys, intfId);
   if (portMap.isInvalid()) {
      VELK_TRACE(0, fn << ": invalid portMap for intfId: " << intfId);
      return nullptr;
   }
   // The same FAP id in two types: fap8 addresses the SEM and EEDB reads, while fap16 goes into
   // the GLEM key, the FAP type lookup and the record.
   const TolmAccel::FapId fap8 = TolmAccel::FapId::fromVelk(portMap.fapId);
   const Velk::FapId fap16 = portMap.fapId;

   const Omba::VlanTagEncap encap = self.subIntfL2L3Encap(config);
   // Without an outer VID there is no tag to search the ISEM for, so the port's default LIF is
   // used instead. The l3 gatherer does not support this case.
   const bool portMode = encap.outerVid == Omba::VlanTagEncap::vidNone;
   if (g == Gatherer::l3 && portMode) {
      VELK_TRACE(0, fn << ": unsupported encap type for subIntfId: " << subIntfId);
      return nullptr;
   }
   const Velk::VlanDomainStatus::PtrConst vds = self.vlanDomainStatus();
   const Velk::PerPortTunnelData* tunnelData = vds ? vds->vlanDomain(portMap) : nullptr;
   // A port without tunnel data counts as VLAN domain 0 and the gathering goes on.
   const std::uint16_t vd = tunnelData ? tunnelData->ingressVlanDomain : 0;

   Velk::FapType fapType = 0;
   bool acStatistics = false;
   // The routed path needs both values. The l2 gatherer has no use for the statistics flag and
   // fetches the FAP type later, once the LIF entry has proved good.
   if (g != Gatherer::l2) {
      fapType = fapTypeOfFap(sys, fap16);
      acStatistics = acStatisticsOf(self.fapRevProperties(), fapType);
   }

   VelkLifIndex lif;
   if (portMode) {
      lif = self.unmatchedSubIntfLifIndex(intfId);
   } else {
      const ISemKeyInAc key = self.subIntfL2L3ISemKey(subIntfId, vd, encap);
      VELK_TRACE(7, fn << ": vlanDomain: " << vd << " encap: " << encap << " vsi: " << vsi);
      VELK_TRACE(7, fn << ": iSemKey: " << key);
      VELK_TRACE(7, fn << ": iFap: " << fap8);
      // The reader is chosen by the key's own type, so that key and table agree.
      const SemPayload payload = semLookup(semReader(self.semShadow(), key.keyType()), fap8, key);
      if (!semPresent(payload)) {
         VELK_TRACE(0, fn << ": isemEntry not present");
         return nullptr;
      }
      VELK_TRACE(7, fn << ": iSemPayload: " << payload);
      // The ISEM result is a number within the bank, and it needs the bank to name a LIF.
      lif = VelkLifIndex(semPayloadBasic(payload).result(), acBank);
   }
   if (g == Gatherer::l2l3) {
      // An invalid LIF ends the l2l3 gathering here with its own trace line. The l2 gatherer
      // leaves it to the type test on the LIF entry.
      if (VelkLifIndex::isEq(lif, VelkLifIndex::invalid())) {
         VELK_TRACE(0, fn << ": lifIndex not found");
         return nullptr;
      }
      VELK_TRACE(7, fn << ": lifIndex: " << lif);
   }

   const AradIhpLifTable::Ptr lifTable = self.lifShadow();
   const AradLifEntry entry = lifTable ? lifTable->lifEntry(lif) : AradLifEntry{};
   // The type must be tested before any of the ac fields is read, as they apply to attachment
   // circuits. A missing LIF table supplies a default entry, which goes through the same test.
   if (entry.lifType() != AradLifEntry::lifTypeAc) {
      if (g == Gatherer::l2l3) VELK_TRACE(0, fn << ": lif entry not found");
      return nullptr;
   }
   // This VSI, read from the LIF entry, goes into the record. The vsi argument serves the ESEM key
   // and the trace, so the two can differ.
   const std::uint16_t lifEntryVsi = static_cast<std::uint16_t>(entry.acVsi());

   // The l2 gatherer falls to the bridged path, l3 to the routed one, and l2l3 follows the
   // forwarding model.
   const bool routed =
       g == Gatherer::l3 ||
       (g == Gatherer::l2l3 && status->forwardingModel() == Interface::intfForwardingModelRouted);
   std::optional<Egress> egress;
   if (routed) {
      egress = routedEgress(self, fn, fap8, vsi, vd, fapType, acStatistics);
   } else {
      if (g == Gatherer::l2) fapType = fapTypeOfFap(sys, fap16);
      egress = bridgedEgress(self, fn, intfId, subIntfId, fap8, fap16, fapType, reads);
   }
   if (!egress) return nullptr;

   char tag[20];
   fillOutAcTag(tag, sizeof tag, egress->outerVid, egress->innerVid);
   const Pindle::String subIntfName = subIntfId.stringValue();
   const Pindle::String fapPort = intfId.stringValue();
   const VelkTunnelLib::U20 lifIndex(lif.index());
   const auto eve = static_cast<std::uint16_t>(egress->eve);
   // The three records share their leading fields. The l2 record adds the global outlif; the l3
   // record adds the QoS and propagation profiles and the protection pointer.
   switch (g) {
      case Gatherer::l2l3:
         return VelkTunnelLib::subIntfPrintInfoFactory(subIntfName, fapPort, fap16,
                                                       portMap.fapPortId, vd, lifIndex, lifEntryVsi,
                                                       egress->shownOutAc, tag, eve);
      case Gatherer::l2:
         return VelkTunnelLib::l2SubIntfPrintInfoFactory(
             subIntfName, fapPort, fap16, portMap.fapPortId, vd, lifIndex, lifEntryVsi,
             egress->shownOutAc, tag, eve, egress->globalOutlif);
      case Gatherer::l3: {
         char protection[16];
         // Padded to at least six hex digits: 0x1a becomes 0x00001a. Even eight digits, with
         // prefix and terminator, take 11 of the 16 bytes.
         std::snprintf(protection, sizeof protection, "0x%06x", entry.acProtectionPointer());
         return VelkTunnelLib::l3SubIntfPrintInfoFactory(
             subIntfName, fapPort, fap16, portMap.fapPortId, vd, lifIndex, lifEntryVsi,
             egress->shownOutAc, tag, eve, static_cast<std::uint8_t>(entry.acQosProfile()),
             static_cast<std::uint8_t>(entry.acPropagationProfile()), protection);
      }
   }
   return nullptr;
}

}  // namespace

// Here the l2 and l3 choices act as filters: a sub-interface of the other model gives null without
// a trace line, so a caller can pass a mixed set.
VelkTunnelLib::SubIntfPrintInfo::Ptr subIntfEntryWithReads(
    const CliHelper& self, const Zonet::IntfId& intfId, const Zonet::IntfId& subIntfId,
    const Interface::SubIntfConfig::PtrConst& subIntfConfig,
    const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi,
    VelkTunnelLib::L2OrL3Enum l2OrL3, const SubIntfReads& reads) {
   // The status is tested here because the cases below read its forwarding model. A missing
   // configuration is left for gather to trace.
   if (!subIntfStatus) return nullptr;
   switch (l2OrL3) {
      case VelkTunnelLib::l2AndL3_:
         return gather(self, Gatherer::l2l3, intfId, subIntfId, subIntfConfig, subIntfStatus, vsi,
                       reads);
      case VelkTunnelLib::l2Only_:
         if (subIntfStatus->forwardingModel() != Interface::intfForwardingModelBridged)
            return nullptr;
         return gather(self, Gatherer::l2, intfId, subIntfId, subIntfConfig, subIntfStatus, vsi,
                       reads);
      case VelkTunnelLib::l3Only_:
         if (subIntfStatus->forwardingModel() != Interface::intfForwardingModelRouted)
            return nullptr;
         return gather(self, Gatherer::l3, intfId, subIntfId, subIntfConfig, subIntfStatus, vsi,
                       reads);
   }
   return nullptr;
}

// Filters by model like subIntfEntryWithReads, but passes default reads, so nothing gathered
// earlier is reused.
VelkTunnelLib::SubIntfPrintInfo::Ptr CliHelper::subIntfEntryHelper(
    Zonet::IntfId intfId, Zonet::IntfId subIntfId,
    const Interface::SubIntfConfig::PtrConst& subIntfConfig,
    const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi,
    VelkTunnelLib::L2OrL3Enum l2OrL3) const {
   return subIntfEntryWithReads(*this, intfId, subIntfId, subIntfConfig, subIntfStatus, vsi, l2OrL3,
                                {});
}

VelkTunnelLib::SubIntfPrintInfo::Ptr CliHelper::subIntfL2L3EntryHelper(
    Zonet::IntfId intfId, Zonet::IntfId subIntfId,
    const Interface::SubIntfConfig::PtrConst& subIntfConfig,
    const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi) const {
   return gather(*this, Gatherer::l2l3, intfId, subIntfId, subIntfConfig, subIntfStatus, vsi);
}

// The sub-interface must be bridged. When the model is not known, subIntfEntryHelper is the call
// that answers a mismatch with null.
VelkTunnelLib::SubIntfPrintInfo::Ptr CliHelper::subIntfL2EntryHelper(
    Zonet::IntfId intfId, Zonet::IntfId subIntfId,
    const Interface::SubIntfConfig::PtrConst& subIntfConfig,
    const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi) const {
   return gather(*this, Gatherer::l2, intfId, subIntfId, subIntfConfig, subIntfStatus, vsi);
}

// The sub-interface must be routed, and one without an outer VID gives null.
VelkTunnelLib::SubIntfPrintInfo::Ptr CliHelper::subIntfL3EntryHelper(
    Zonet::IntfId intfId, Zonet::IntfId subIntfId,
    const Interface::SubIntfConfig::PtrConst& subIntfConfig,
    const Interface::SubIntfStatus::PtrConst& subIntfStatus, std::uint16_t vsi) const {
   return gather(*this, Gatherer::l3, intfId, subIntfId, subIntfConfig, subIntfStatus, vsi);
}

}  // namespace Hardware::VelkTunnel
