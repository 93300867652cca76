// The in-LIFs of attachment circuits, found through the ISEM (tagged and
// untagged circuits), the default port LIF or the port-connector
// configuration (port-mode circuits), and of pseudowire labels (ISEM MPLS
// entries).
#include "Hardware/VelkTunnel/AradLifBank.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/LifIndex.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/l2_views/SubIntfPorts.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr AradLifBank acBank = 2;
constexpr AradLifBank mplsBank = 3;
constexpr Velk::FapRevMajor qumranAxRevision = 5;
constexpr std::uint16_t noInnerTag = Omba::VlanTagEncap::vidNone;
// Bit 42 of the key is bit 10 of its second word, and 13 << 10 is 0x3400.
constexpr std::uint32_t mplsDecapPrefixWord = 0x3400;  // key prefix 13 in bits 42 to 49

// What the three circuit lookups share: the port map of the interface's own
// system port, or nothing (after the trace) when it is the invalid one.
std::optional<Velk::PortMap> acPortMap(const CliHelper& self, const char* fn,
                                       const Zonet::IntfId& intfId) {
   const Velk::PortMap portMap = intfPortMap(self.velkSystemStatus(), intfId);
   if (portMap.isInvalid()) {
      VELK_TRACE(0, fn << ": invalid portMap for intfId: " << intfId);
      return std::nullopt;
   }
   return portMap;
}

// A port without tunnel data and a missing status both give domain 0, so the key is still built
// and the lookup then decides whether there is a LIF.
std::uint32_t vlanDomainOf(const CliHelper& self, const Velk::PortMap& portMap) {
   const Velk::VlanDomainStatus::PtrConst vds = self.vlanDomainStatus();
   const Velk::PerPortTunnelData* data = vds ? vds->vlanDomain(portMap) : nullptr;
   return data ? data->ingressVlanDomain : 0;
}

// Reads the circuit key on the FAP: {bits 4 to 20 of the payload, bank 2}.
VelkLifIndex acLookup(const CliHelper& self, const char* fn, const ISemKeyInAc& key,
                      TolmAccel::FapId fap) {
   VELK_TRACE(7, fn << ": iSemKey: " << key);
   VELK_TRACE(7, fn << ": iFap: " << fap);
   // The reader is chosen by the key's own type, so the key has to be complete, type included,
   // before it is passed in.
   const SemPayload payload = semLookup(semReader(self.semShadow(), key.keyType()), fap, key);
   if (!semPresent(payload)) {
      VELK_TRACE(0, fn << ": encap, inLif not found.");
      return VelkLifIndex::invalid();
   }
   VELK_TRACE(7, fn << ": iSemPayload: " << payload);
   return VelkLifIndex(semPayloadBasic(payload).result(), acBank);
}

}  // namespace

// The key is made of the port's VLAN domain, a tag format and the VIDs. The TPID indexes go into
// it on Jericho2 only; on other types the two arguments have no effect.
VelkLifIndex CliHelper::pwEncapTaggedInLifIndex(Zonet::IntfId intfId, std::uint16_t outer,
                                                std::uint16_t inner, std::uint8_t outerTpidIndex,
                                                std::uint8_t innerTpidIndex) const {
   const char* fn = "pwEncapTaggedInLifIndex";
   const auto portMap = acPortMap(*this, fn, intfId);
   if (!portMap) return VelkLifIndex::invalid();
   const TolmAccel::FapId fap = TolmAccel::FapId::fromVelk(portMap->fapId);
   const Velk::FapType fapType = fapTypeOfFap(velkSystemStatus_, portMap->fapId);
   const bool jericho2 = fapType == Velk::fapTypeJericho2;

   ISemKeyInAc key(0, 0, 0, 0, semKeyType::isemInAc);
   key.vlanDomainIs(vlanDomainOf(*this, *portMap));
   key.outerVidIs(outer);
   // The inner VID picks the tag format: outer 100 without an inner tag gives format 2 with VID
   // 100, outer 100 with inner 200 gives format 3 with both VIDs. The inner TPID index is set only
   // along with an inner VID.
   if (inner == noInnerTag) {
      key.tagFormatIs(2);
      if (jericho2) key.outerTpidIndexIs(outerTpidIndex);
   } else {
      key.tagFormatIs(3);
      key.innerVidIs(inner);
      if (jericho2) {
         key.outerTpidIndexIs(outerTpidIndex);
         key.innerTpidIndexIs(innerTpidIndex);
      }
   }
   return acLookup(*this, fn, key, fap);
}

VelkLifIndex CliHelper::pwEncapUntaggedInLifIndex(Zonet::IntfId intfId) const {
   const char* fn = "pwEncapUntaggedInLifIndex";
   const auto portMap = acPortMap(*this, fn, intfId);
   if (!portMap) return VelkLifIndex::invalid();
   const TolmAccel::FapId fap = TolmAccel::FapId::fromVelk(portMap->fapId);

   // Untagged frames take the native VLAN of the port-channel the port is a
   // member of, else of the port itself.
   Zonet::IntfId switchIntf = intfId;
   const Lag::EthPhyIntfLagConfig::PtrConst lag =
       lagConfig_ ? lagConfig_->phyIntf(intfId) : nullptr;
   if (lag && lag->lag()) {
      VELK_TRACE(8, fn << " intfId: " << intfId << " member of lagIntfId:" << lag->lag()->intfId());
      // From here on only the native VLAN comes from the port-channel; the FAP and the VLAN domain
      // remain those of the port itself.
      switchIntf = lag->lag()->intfId();
   }
   const Bridging::SwitchIntfConfig* config =
       bridgingConfig_ ? bridgingConfig_->switchIntfConfig(switchIntf) : nullptr;
   // Without the configuration there is no native VLAN to put into the key, so the lookup is given
   // up and no VLAN is assumed.
   if (!config) {
      VELK_TRACE(0, fn << ": no switchIntfConfig for intfId: " << switchIntf);
      return VelkLifIndex::invalid();
   }
   ISemKeyInAc key(0, 0, 0, 0, semKeyType::isemInAc);
   key.vlanDomainIs(vlanDomainOf(*this, *portMap));
   key.tagFormatIs(0);
   // The frame carries no tag, yet the key needs a VLAN: format 0 marks it as untagged and the
   // native VLAN takes the place of the outer VID.
   key.outerVidIs(config->nativeVlan);
   return acLookup(*this, fn, key, fap);
}

// Chooses the source of a port-mode LIF in pwEncapPortInLifIndex: the default port LIF mapping
// when true, the port-connector configuration when false.
bool CliHelper::pweUsesDefaultPortLifSm(const Velk::PortMap& portMap) const {
   return fapTypeOfFap(velkSystemStatus_, portMap.fapId) == Velk::fapTypeJericho2;
}

// Port-mode circuits have no tag to match, so no ISEM key is built. The LIF comes from one of two
// tables, and a miss in the chosen one is final: the other is not tried.
VelkLifIndex CliHelper::pwEncapPortInLifIndex(Zonet::IntfId intfId) const {
   const char* fn = "pwEncapPortInLifIndex";
   VELK_TRACE(8, fn << ": intfId " << intfId);
   const auto portMap = acPortMap(*this, fn, intfId);
   if (!portMap) return VelkLifIndex::invalid();

   if (pweUsesDefaultPortLifSm(*portMap)) {
      const VelkLifIndexStatebase* lif =
          defaultPortLifMapping_ ? defaultPortLifMapping_->lifIndex(*portMap) : nullptr;
      if (!lif) {
         VELK_TRACE(0, fn << ": inLif not found in defaultPortLifMapping");
         return VelkLifIndex::invalid();
      }
      // The mapping holds the index within the bank already, so no base is subtracted as it is for
      // the port-connector number below.
      return VelkLifIndex(lif->index, acBank);
   }

   const Velk::PwePortConnInfo info =
       pwePortConnector_ ? pwePortConnector_->port(intfId) : Velk::PwePortConnInfo{};
   // An entry equal to the default-constructed one is taken as no entry, whether the port is
   // unknown or the connector table is absent.
   if (Velk::PwePortConnInfo::isEq(info, Velk::PwePortConnInfo{})) {
      VELK_TRACE(0, fn << ": inLif not found in pwePortConnector config.");
      return VelkLifIndex::invalid();
   }
   const Velk::FapId fapId = Velk::checkedFapId(portMap->fapId);
   const Velk::FapRevision* found = velkSystemStatus_->fapRevision(fapId);
   // A FAP without a recorded revision counts as revision 0; the lookup goes on only if that
   // revision has Gen3 properties.
   const Velk::FapRevision revision = found ? *found : 0;
   const FapRevProperties::Gen3Properties* gen3 =
       fapRevProperties_ ? fapRevProperties_->gen3Properties(revision) : nullptr;
   if (!gen3) {
      VELK_TRACE(0, fn << ": no LIF base for revision " << revision);
      return VelkLifIndex::invalid();
   }
   // The bank number scales the LIF base, except on revision 5, where the effective bank from
   // qumranAxEffectiveInLifBank takes its place. With a multiplier of 2 and a lifBase of 1000 the
   // base is 2000: LIF 2005 becomes number 5, while LIF 1999 is refused. The product is formed in
   // 64 bits so that it cannot overflow.
   const std::uint32_t multiplier =
       revision == qumranAxRevision ? qumranAxEffectiveInLifBank(acBank).value : acBank.value;
   // A number below the bank's base is no LIF of it: never wrap into a huge index.
   const std::uint64_t base = std::uint64_t{multiplier} * gen3->lifBase;
   if (info.lif < base) {
      VELK_TRACE(0, fn << ": lif " << info.lif << " below the base " << base);
      return VelkLifIndex::invalid();
   }
   const auto number = static_cast<std::uint32_t>(info.lif - base);
   return VelkLifIndex(isemToSwLifIndex(acBank, number, oldestFap(), fapRevProperties_), acBank);
}

VelkLifIndex CliHelper::pwDecapInLifIndex(Zonet::MplsLabel mplsLabel, bool bos) const {
   const char* fn = "pwDecapInLifIndex";
   // The no-label value would look up label 0 by its low 20 bits.
   if (mplsLabel.value() > Zonet::MplsLabel::max) return VelkLifIndex::invalid();
   // The label sits in bits 1 to 20 and the bottom-of-stack flag in bit 0: label 16 at the bottom
   // of the stack gives 16 << 1 | 1 = 33. The same label with and without the flag makes two
   // different keys.
   const std::uint32_t w0 = (mplsLabel.value() & 0xfffffu) << 1 | (bos ? 1u : 0u);
   const ISemKeyMplsDecap key(w0, mplsDecapPrefixWord, 0, 0, semKeyType::isemMplsDecap);
   // A label is not tied to a port as a circuit is, so there is no port map to take a single FAP
   // from.
   const TolmAccel::FapId fap = TolmAccel::FapId::allFaps();
   VELK_TRACE(7, fn << ": mplsLabelKey: " << key);
   VELK_TRACE(7, fn << ": iFap: " << fap);
   const SemPayload payload = semLookup(semReader(semShadow_, key.keyType()), fap, key);
   if (!semPresent(payload)) return VelkLifIndex::invalid();
   VELK_TRACE(7, fn << ": iSemPayload: " << payload);
   return VelkLifIndex(semPayloadBasic(payload).result(), mplsBank);
}

}  // namespace Hardware::VelkTunnel
