// The rows of one attachment circuit in the pseudowire patch views: its encap
// rows (one per adjacency), its local-patch row, its decap row and its status
// line, each joining the pseudowire state with the in-LIF and egress data.
#include "Hardware/VelkTunnel/AradLifAcP2pToAc.h"
#include "Hardware/VelkTunnel/AradLifPweToP2p.h"
#include "Krell/CorruptionRule.h"
#include "VelkTunnel/Cli/CellText.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TextFormat.h"
#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

namespace {

// Also fills the TPID arguments of editCell, where it is never printed.
constexpr Bridging::VlanTpid defaultTpid = 0x8100;
// What a TPID the profile does not register counts as.
constexpr Velk::GlobalTpidInfo unregisteredTpid{defaultTpid, 5, 0};

// The two encapsulation cells and the destination interface of a circuit.
struct AcCells {
   std::string acEncap;
   std::string destEncap;
   // More than a cell to print: the decap row finds its label by this interface, and the
   // local-patch row derives the VSI and the egress interface from it.
   Zonet::IntfId destIntf;
};

std::string encapCell(const Omba::VlanTagEncap& e) {
   return vlanEncapStr(e.outerVid, e.innerVid, true, e.outerTpid, e.innerTpid);
}

std::string editCell(std::uint32_t vid1, std::uint32_t vid2) {
   return vlanEncapStr(static_cast<std::uint16_t>(vid1), static_cast<std::uint16_t>(vid2), false,
                       defaultTpid, defaultTpid);
}

// A circuit without an entry, or a missing status, gives the cells of default-constructed encaps
// and a default interface, so callers can go on without a null check.
AcCells acCells(const Pseudowire::Status::PtrConst& status, const Omba::IntfEncap& ac) {
   const Pseudowire::EncapMapAndRewrite* found = status ? status->acToDestIntfEncap(ac) : nullptr;
   const Pseudowire::EncapMapAndRewrite entry = found ? *found : Pseudowire::EncapMapAndRewrite{};
   const Omba::VlanTagEncap acEncap = found ? entry.ac.vlanTagEncap : Omba::VlanTagEncap{};
   return {encapCell(acEncap), encapCell(entry.dest.vlanTagEncap), entry.dest.intfId};
}

// The VSI of a service interface: its forwarding VLAN, 0 when absent; above
// 4095 the range exception.
Bridging::VlanIdOrAnyOrNone vsiOf(const Omba::ServiceIntfFwdInfoColl::PtrConst& coll,
                                  const Zonet::IntfId& intf) {
   const Omba::ServiceIntfFwdInfo* info = coll ? coll->fwdInfo(intf) : nullptr;
   return Bridging::VlanIdOrAnyOrNone(info ? info->vlanId : 0u);
}

// Without the shadow the entry is a default one, so callers have to check its lifType() before
// they decode it.
AradLifEntry lifEntryOf(const AradIhpLifTable::Ptr& shadow, const VelkLifIndex& lif) {
   return shadow ? shadow->lifEntry(lif) : AradLifEntry{};
}

}  // namespace

Pindle::String vlanEncapStr(std::uint16_t outer, std::uint16_t inner, bool withTpid,
                            Bridging::VlanTpid outerTpid, Bridging::VlanTpid innerTpid) {
   std::string out;
   // This test comes first, so an untagged outer VID hides whatever the inner VID and the TPIDs
   // hold.
   if (outer == Omba::VlanTagEncap::vidUntagged) return "untagged";
   // With TPID 0x8100, outer 100 and no inner tag give "0x8100:100", or "100" without TPIDs. With
   // inner 200 the texts are "0x8100:100,0x8100:200" and "100,200".
   if (inner == Omba::VlanTagEncap::vidNone) {
      if (withTpid) {
         appendFormat(out, "0x%04x:%d", unsigned{outerTpid}, int{outer});
      } else {
         appendFormat(out, "%d", int{outer});
      }
   } else if (withTpid) {
      appendFormat(out, "0x%04x:%d,0x%04x:%d", unsigned{outerTpid}, int{outer}, unsigned{innerTpid},
                   int{inner});
   } else {
      appendFormat(out, "%d,%d", int{outer}, int{inner});
   }
   return out;
}

namespace {

// The circuit's in-LIF on intfId, by the kind of the circuit's outer tag.
VelkLifIndex acInLif(const CliHelper& self, const Omba::IntfEncap& ac,
                     const Zonet::IntfId& intfId) {
   const Omba::VlanTagEncap& e = ac.vlanTagEncap;
   // An outer VID of vidNone stands for a port-mode circuit and vidUntagged for an untagged one.
   // Both have to be sorted out before the tagged lookup, which would put these marker values into
   // its key as VIDs.
   if (e.outerVid == Omba::VlanTagEncap::vidNone) return self.pwEncapPortInLifIndex(intfId);
   if (e.outerVid == Omba::VlanTagEncap::vidUntagged) return self.pwEncapUntaggedInLifIndex(intfId);
   const Velk::GlobalTpidProfileConfig::PtrConst profile = self.globalTpidProfileConfig();
   // Without a profile, or for a TPID the profile lacks, the index comes from unregisteredTpid, so
   // the lookup goes ahead with that index and does not fail here.
   const auto hwIndex = [&](Bridging::VlanTpid tpid) {
      const Velk::GlobalTpidInfo* info = profile ? profile->tpidInfo(tpid) : nullptr;
      return static_cast<std::uint8_t>(
          (info ? *info : unregisteredTpid).hwTpidIndex(self.velkSystemStatus()));
   };
   return self.pwEncapTaggedInLifIndex(intfId, e.outerVid, e.innerVid, hwIndex(e.outerTpid),
                                       hwIndex(e.innerTpid));
}

}  // namespace

// The flag selects one of two row layouts: one line per pseudowire adjacency, or a single line for
// a circuit patched to another local one. The LIF is looked up on intfId, while the pseudowire
// state is read by the circuit's own encap.
Pindle::String CliHelper::pwxEncapEntry(const Omba::IntfEncap& acIntfEncap, bool isLocalLocal,
                                        Zonet::IntfId intfId) const {
   const char* fn = "pwxEncapEntry";
   const AcCells cells = acCells(pweStatus_, acIntfEncap);
   const VelkLifIndex lif = acInLif(*this, acIntfEncap, intfId);
   const bool found = !VelkLifIndex::isEq(lif, VelkLifIndex::invalid());
   std::string out;

   if (!isLocalLocal) {
      // Stays at its defaults when there is no LIF or the entry is of another type; the adjacency
      // lines are then still printed, with those defaults in the LIF columns.
      AradLifAcP2pToAc ac;
      if (found) {
         const AradLifEntry entry = lifEntryOf(lifShadow_, lif);
         if (entry.lifType() == AradLifAcP2pToAc::lifType) {
            ac = AradLifAcP2pToAc(entry);
            VELK_TRACE(7, fn << ": acLif: " << ac);
         }
      }
      const Pseudowire::PwAdjGroupId* groupId =
          pweStatus_ ? pweStatus_->acToPwEncapAdjGroup(acIntfEncap) : nullptr;
      // A circuit without a group id is looked up as group 0. If that gives no group either, the
      // result is the empty string and the circuit has no encap row.
      const Pseudowire::PwEncapAdjGroup* group =
          pweStatus_ ? pweStatus_->adjGroup(groupId ? *groupId : 0) : nullptr;
      if (!group) return out;
      const std::string edits = editCell(ac.vlanEditVid1(), ac.vlanEditVid2());
      // Only the label and its control-word and flow-label options differ between the lines; the
      // cells, the LIF and the edits belong to the circuit and repeat.
      for (const Pseudowire::PwEncapAdjacency& adj : group->pwAdjSet) {
         appendFormat(out, "%-23s %-23s %7d %3s %#7x %#8x %3d %9s\n", cells.acEncap.c_str(),
                      cells.destEncap.c_str(), static_cast<int>(adj.label),
                      mplsOptHelper(adj.controlWord, adj.flowLabel).c_str(), lif.index(),
                      ac.destination(), static_cast<int>(ac.iveProfile()), edits.c_str());
      }
      return out;
   }

   std::uint32_t destination = 0;
   std::uint32_t vsi = 0;
   PwEgressInfo egress;
   // The egress side is looked up only behind a valid in-LIF. Without one the row still appears,
   // with destination and VSI 0 and a default egress.
   if (found) {
      const AradLifEntry entry = lifEntryOf(lifShadow_, lif);
      // An entry of another type only leaves the destination at 0; the VSI and the egress data are
      // still looked up.
      if (entry.lifType() == AradLifAcP2pToAc::lifType) {
         const AradLifAcP2pToAc ac(entry);
         VELK_TRACE(7, fn << ": pweLif: " << ac);
         destination = ac.destination();
      }
      const Zonet::IntfId& dst = cells.destIntf;
      // The egress lookup wants the parent port: a pseudowire interface and a subinterface are
      // both replaced by their parent. The VSI just below is read by the unreplaced interface,
      // because the service data is keyed by it.
      const Zonet::IntfId egressIntf = Zonet::PseudowireIntfId::isPseudowireIntfId(dst)
                                           ? Zonet::PseudowireIntfId::parentIntfId(dst)
                                           : Zonet::parentIntfIdIfSubIntf(dst);
      const Omba::ServiceIntfFwdInfo* info =
          serviceIntfFwdInfo_ ? serviceIntfFwdInfo_->fwdInfo(dst) : nullptr;
      vsi = info ? info->vlanId : 0;
      VELK_TRACE(7,
                 fn << ": dstIntf: " << dst << " phyIntfId:" << egressIntf << " vlanId: " << vsi);
      // A VSI above 4095 raises the range exception here, before the egress lookup could build a
      // key from it.
      const Bridging::VlanIdOrAnyOrNone checked(vsi);
      const Pseudowire::EncapMapAndRewrite* entryOfAc =
          pweStatus_ ? pweStatus_->acToDestIntfEncap(acIntfEncap) : nullptr;
      const Omba::VlanTagEncap destEncap =
          entryOfAc ? entryOfAc->dest.vlanTagEncap : Omba::VlanTagEncap{};
      // The destination circuit is named by its parent port and its own tags, so the lookup tells
      // subinterfaces of one port apart by their VLANs.
      egress = pwEgressInfo(Omba::IntfEncap{egressIntf, destEncap}, checked);
   }
   appendFormat(out, "%-23s %14s %-23s %#7x %#8x %#7x %#10x %#10x %3d %9s\n", cells.acEncap.c_str(),
                cells.destIntf.shortName().c_str(), cells.destEncap.c_str(), lif.index(),
                destination, vsi, egress.globalOutlif, egress.outAcIndex,
                int{egress.vlanEditProfile},
                editCell(egress.vlanEditVid1, egress.vlanEditVid2).c_str());
   return out;
}

Pindle::String CliHelper::pwxDecapEntry(const Omba::IntfEncap& acIntfEncap) const {
   const char* fn = "pwxDecapEntry";
   const AcCells cells = acCells(pweStatus_, acIntfEncap);
   const Oxa::PwxDecapInfo* decap =
       pwxDecapInfoTable_ ? pwxDecapInfoTable_->decapInfo(cells.destIntf) : nullptr;
   // The table is filled by doInitPwxDecapInfoTable, which has to run first. A destination without
   // a recorded label, such as one that is no pseudowire, gives no row.
   if (!decap || decap->topLabel.isNull()) return {};
   // With a flow label another label follows the pseudowire label, which is then not the bottom of
   // the stack; so the flag is set only when flowLabel is 0.
   const VelkLifIndex lif = pwDecapInLifIndex(decap->topLabel, decap->flowLabel == 0);

   AradLifPweToP2p pwe;
   std::uint32_t vsi = 0;
   PwEgressInfo egress;
   std::uint32_t dstId = 0;
   // A missing LIF and a wrong one differ: without a LIF the row is printed with zeros and
   // defaults, while a LIF of a type that is not a pseudowire's drops the row after a trace.
   if (!VelkLifIndex::isEq(lif, VelkLifIndex::invalid())) {
      const AradLifEntry entry = lifEntryOf(lifShadow_, lif);
      VELK_TRACE(7, fn << ": lifEntry: " << entry);
      if (!AradLifPweToP2p::isPweLifType(entry.lifType())) {
         VELK_TRACE(0, fn << ": bad lif type: " << entry.lifType() << ", lifIndex: " << lif.index()
                          << ", acIntfEncap: " << acIntfEncap);
         return {};
      }
      pwe = AradLifPweToP2p(entry.lifType(), entry.dword0(), entry.dword1());
      VELK_TRACE(7, fn << ": pweLif: " << pwe);
      const Zonet::IntfId* found =
          intfEncapServiceIntf_ ? intfEncapServiceIntf_->serviceIntf(acIntfEncap) : nullptr;
      const Bridging::VlanIdOrAnyOrNone checked =
          vsiOf(serviceIntfFwdInfo_, found ? *found : Zonet::IntfId{});
      vsi = checked.value();
      // Decapsulated traffic leaves through the circuit itself, so its own encap is the key here,
      // not the destination's as in the local-patch row.
      egress = pwEgressInfo(acIntfEncap, checked);
      // The destination from the agent's information wins. On the ESEM path, or when the agent
      // gave 0, destId was never set and the one in the pseudowire LIF is shown.
      dstId = egress.destId.hasDestination() ? egress.destId.destination() : pwe.destination();
   }
   std::string out;
   appendFormat(
       out, "%-23s %-23s %7d %3s %#7x %#8x %2d %#7x %#10x %#10x %3d %9s\n", cells.acEncap.c_str(),
       cells.destEncap.c_str(), static_cast<int>(decap->topLabel.value()),
       mplsOptHelper(decap->controlWord != 0, decap->flowLabel != 0).c_str(), lif.index(), dstId,
       static_cast<int>(pwe.terminationProfile()), vsi, egress.globalOutlif, egress.outAcIndex,
       int{egress.vlanEditProfile}, editCell(egress.vlanEditVid1, egress.vlanEditVid2).c_str());
   return out;
}

Pindle::String CliHelper::pwxStatusEntryFormat(const Pindle::String& patchName,
                                               Zonet::IntfId serviceIntf,
                                               const Omba::IntfEncap& acIntfEncap) const {
   // A fresh cursor serves the two reads of this one row; pwxStatusRow takes it by reference so
   // that it can be carried on from row to row.
   PwxStatusCursor hint;
   return pwxStatusRow(patchName, serviceIntf, acIntfEncap, hint);
}

Pindle::String CliHelper::pwxStatusRow(const Pindle::String& patchName, Zonet::IntfId serviceIntf,
                                       const Omba::IntfEncap& acIntfEncap,
                                       PwxStatusCursor& hint) const {
   const auto reason = [&](std::uint8_t direction) {
      // Without the status collection both directions show the text for none, the same as a
      // circuit without an error.
      if (!pwxAcStatusColl_) return PwxAcErrorReason::none;
      return Krell::readByKey(pwxAcStatusColl_->status(), PwxAcDirection{acIntfEncap, direction},
                              hint)
          .errorReason;
   };
   // Ingress first: the order of the arguments' reads is not the text's.
   const PwxAcErrorReason ingress = reason(PwxAcDirection::ingress);
   const PwxAcErrorReason egress = reason(PwxAcDirection::egress);
   std::string out;
   // The temporary strings behind the c_str() pointers live until the end of this full expression,
   // so they outlast the formatting.
   appendFormat(out, "%-15s %-20s %-25s I:%-22s E:%-22s\n", patchName.c_str(),
                serviceIntf.shortName().c_str(), acIntfEncap.stringValue().c_str(),
                stringValue(ingress).c_str(), stringValue(egress).c_str());
   return out;
}

}  // namespace Hardware::VelkTunnel
