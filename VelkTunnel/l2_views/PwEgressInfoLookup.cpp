// The egress side of an attachment circuit: from the pseudowire agent's
// destination information through the GLEM table to the EEDB AC entry, or,
// without that information, from the ESEM entry of its VLAN domain and VSI.
#include "Hardware/VelkTunnel/EedbAcFormat.h"
#include "Krell/CorruptionRule.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/l2_views/SubIntfPorts.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr const char* fn = "pwEgressInfo";

// Only the trace prints these two texts; the test itself is written out again in eedbEdit, so a
// change to the accepted formats has to be made in both places.
constexpr const char* destPathCondition =
    "eedbAcShadow()->acFormat( fapId, outAcIndex ).eedbArrFormat() == etpsAc_ || "
    "eedbAcShadow()->acFormat( fapId, outAcIndex ).eedbArrFormat() == etpsAcNonEmBuster_";
constexpr const char* esemPathCondition =
    "eedbAcShadow()->acFormat( fapId, outAcIndex ).eedbArrFormat() == etpsAc_";

// The EEDB AC entry's edit, or nothing (after a level-0 trace naming the
// condition) for a format this lookup does not decode: shadow data never
// stops the process.
std::optional<PwEgressInfo> eedbEdit(const CliHelper& self, TolmAccel::FapId fap,
                                     OutAcIndex outAcIndex, bool nonEmBusterToo) {
   const VelkEedbAcTable::Ptr table = self.eedbAcShadow();
   const char* condition = nonEmBusterToo ? destPathCondition : esemPathCondition;
   if (!table) {
      VELK_TRACE(0, fn << ": no eedbAcShadow");
      return std::nullopt;
   }
   const EedbAcFormat format = table->acFormat(fap, outAcIndex);
   const std::uint32_t arr = format.eedbArrFormat();
   // The second format counts only for the caller that passes nonEmBusterToo, the destination
   // path. On the ESEM path an entry of that format ends here, and the caller returns an empty
   // result.
   if (arr != etpsAc_ && !(nonEmBusterToo && arr == etpsAcNonEmBuster_)) {
      VELK_TRACE(0, fn << ": " << condition << " failed: format " << arr << " at outAcIndex "
                       << outAcIndex);
      return std::nullopt;
   }
   // The global outlif and the destination keep their defaults here, since the EEDB entry is not
   // their source; the destination path adds them afterwards.
   PwEgressInfo e;
   e.vlanEditProfile = static_cast<std::uint8_t>(format.vlanEditProfile());
   e.vlanEditVid1 = static_cast<std::uint16_t>(format.vid1());
   e.vlanEditVid2 = static_cast<std::uint16_t>(format.vid2());
   e.outAcIndex = outAcIndex;
   return e;
}

}  // namespace

// Valid destination information decides alone: once it is found, a failure further on returns an
// empty PwEgressInfo and does not fall back to the ESEM. A caller therefore sees default values,
// not an error, when a step fails.
PwEgressInfo CliHelper::pwEgressInfo(const Omba::IntfEncap& acIntfEncap,
                                     Bridging::VlanIdOrAnyOrNone vsi) const {
   // A port-channel is looked up on its first member; a port-channel listed
   // without a status counts as absent, and one without members has no port.
   Zonet::IntfId intf = acIntfEncap.intfId;
   const Interface::EthLagIntfStatus::PtrConst lag =
       ethLagIntfStatusDir_ ? ethLagIntfStatusDir_->intfStatus(intf) : nullptr;
   if (lag) {
      if (lag->member().empty()) {
         VELK_TRACE(0, fn << ": no member in port-channel " << intf);
         return {};
      }
      // One member stands for the whole port-channel: its port picks the FAP and the VLAN domain
      // for what follows. The key of the destination information stays the circuit's own encap.
      intf = lag->member().begin()->first;
   }

   const Velk::PortMap portMap = intfPortMap(velkSystemStatus_, intf);
   if (portMap.isInvalid()) {
      VELK_TRACE(0, fn << ": invalid portMap for intfId: " << intf);
      return {};
   }
   const TolmAccel::FapId fap8 = TolmAccel::FapId::fromVelk(portMap.fapId);
   const Velk::FapId fap16 = portMap.fapId;
   const Velk::FapType fapType = fapTypeOfFap(velkSystemStatus_, fap16);

   PwxAcDestCliInfo info;
   if (pwxAcDestCliInfoColl_) info = Krell::readByKey(pwxAcDestCliInfoColl_->info(), acIntfEncap);
   // An info equal to the default-constructed one counts as absent, just like one whose valid
   // field is 0; both lead to the ESEM path.
   if (!(info == PwxAcDestCliInfo{}) && info.valid != 0) {
      if (info.globalOutlif == PwxAcDestCliInfo::globalOutlifNone) {
         VELK_TRACE(0, fn << ": globalOutLif is not set");
         return {};
      }
      Velk::DestinationId destId;
      // A destination of 0 leaves destId as constructed; pwxDecapEntry asks hasDestination()
      // before it uses the value.
      if (info.destination != 0) {
         destId.destinationIs(static_cast<std::uint32_t>(info.destination));
         destId.kindIs(Velk::DestinationId::kindResolved);
      }
      // The key pairs the global outlif with the FAP, so the local outlif found is the one for the
      // FAP of this port.
      const auto local = glemTableGet(Velk::FapGlobalOutlif{info.globalOutlif, fap16});
      if (!local) {
         VELK_TRACE(0, fn << ": fapGlobalOutlif not present in glemTable");
         return {};
      }
      // On Jericho2 the local outlif already is the EEDB index; for the other types it has to be
      // converted first.
      const OutAcIndex outAcIndex = fapType == Velk::fapTypeJericho2
                                        ? local->localOutlif
                                        : localOutlifToOutAcIndex(local->localOutlif, fapType);
      auto e = eedbEdit(*this, fap8, outAcIndex, true);
      if (!e) return {};
      e->globalOutlif = info.globalOutlif;
      e->destId = destId;
      return *e;
   }

   const Velk::VlanDomainStatus::PtrConst vds = vlanDomainStatus_;
   const Velk::PerPortTunnelData* data = vds ? vds->vlanDomain(portMap) : nullptr;
   const std::uint32_t vd = data ? data->ingressVlanDomain : 0;
   ESemKeyVdVsi key(0, 0, 0, 0, semKeyType::esemVdVsi);
   // The VSI starts at bit 12, the VLAN domain fills bits 28 to 36 and bit 37 is fixed at 1. VSI
   // 100 in domain 3 gives 0x64000 + 0x30000000 + 0x2000000000 = 0x2030064000. The mask keeps a
   // domain above 511 from spilling into bit 37.
   key.valueIs(std::uint64_t{vsi.value()} << 12 | std::uint64_t{vd & 0x1ffu} << 28 | 1ull << 37);
   key = maybeZeroFieldsInEsemKey(key);
   VELK_TRACE(7, fn << ": eSemKey: " << key);
   VELK_TRACE(7, fn << ": eFap: " << fap8);
   const SemPayload payload = semLookup(semReader(semShadow_, semKeyType::esemVdVsi), fap8, key);
   if (!semPresent(payload)) return {};

   // On Jericho the payload is a local outlif that leads on to the EEDB entry. For the other types
   // the payload itself holds the edit profile and VIDs, so outAcIndex and globalOutlif stay at
   // their defaults there.
   if (fapType == Velk::fapTypeJericho) {
      const std::uint32_t localOutlif = semPayloadBasic(payload).result();
      auto e = eedbEdit(*this, fap8, localOutlifToOutAcIndex(localOutlif, fapType), false);
      if (!e) return {};
      VELK_TRACE(7, fn << ": eSemPayload: " << payload);
      return *e;
   }
   VELK_TRACE(7, fn << ": acStat: " << payload);
   const EsemPayloadEtpsAcStat ac(payload);
   PwEgressInfo e;
   e.vlanEditProfile = static_cast<std::uint8_t>(ac.vlanEditProfile());
   e.vlanEditVid1 = static_cast<std::uint16_t>(ac.vid1());
   e.vlanEditVid2 = static_cast<std::uint16_t>(ac.vid2());
   return e;
}

}  // namespace Hardware::VelkTunnel
