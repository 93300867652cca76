// The InLIF shadow as one JSON document: a FAP object per FAP of the request
// map (Jericho), then a TCAM object per TCAM id of the feature requests
// (Jericho2), in the collections' orders.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Hardware/Velk/SystemTcamId.h"
#include "Hardware/VelkTunnel/SkipInlifEntryDisplay.h"
#include "VelkTcam/TcamDbStatusInterface.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/JsonMembersAt.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/label_sharing/LifShadowViews.h"
#include "VelkTunnel/label_sharing/RequestPrinters.h"
#include "Vorn/Check.h"

namespace Hardware::VelkTunnel {

namespace LS = LabelSharing;

namespace {

using porlet::Attr32Info;
using porlet::Attr64Info;
using porlet::StringAttrInfo;

// The object grows in stages: request and responses first, then semPayload if the entry was found,
// then lifEntry if it is one of the two known kinds. Both early returns fall where no submodel is
// open, so the JSON stays balanced whichever stage ends it.
void showJericho(porlet::Printer& printer, const LS::InLifEntry& e, const LS::InLifParser& parser,
                 const VelkTcam::InLifData& data) {
   printer.startSubmodel("request");
   LS::showRequestJson(printer, e.request);
   printer.endSubmodel();
   LS::showDot1qEncapResponseJson(printer, e.dot1qEncapResponse);
   LS::showVlanDomainResponseJson(printer, e.vlanDomainResponse);
   // A miss leaves out semPayload and lifEntry altogether rather than writing zeros, so a reader
   // of the JSON tells a miss by the absent key.
   if (!e.foundInIsem) return;
   printer.startSubmodel("semPayload");
   printer.addAttributesJson(Attr32Info("value", e.semPayload.result()),
                             Attr32Info("startingLifBank", e.lifIndex.bank().value),
                             Attr32Info("lifIndex", e.lifIndex.index()));
   // Closed before the kind of entry is looked at, because the return for an entry of neither kind
   // must not leave this submodel open.
   printer.endSubmodel();
   // A point-to-point entry shows the same LIF as the text row does, with its VSI.
   std::uint32_t vsi = 0;
   // The two kinds hold their VSI behind different accessors, so both values are copied out here
   // and the printing below is shared.
   std::uint64_t value = 0;
   if (e.isAcMp) {
      vsi = e.acMpEntry.vsi();
      value = e.acMpEntry.entry().inLifData();
   } else if (e.isAcP2pToAc) {
      vsi = e.acP2pToAcEntry.p2pVsi();
      value = e.acP2pToAcEntry.entry().inLifData();
   } else {
      return;
   }
   // The raw word has no meaning without its layout, so the parser gets the data the caller passes
   // along with this same entry.
   const LS::InLifAdditionalData d = parser.parse(value, data);
   printer.startSubmodel("lifEntry");
   printer.addAttributesJson(Attr32Info("vsi", vsi));
   printer.startSubmodel("inLifAdditionalData");
   printer.addAttributesJson(
       Attr64Info("value", value), Attr32Info("ipv4", d.ipv4), Attr32Info("ipv6", d.ipv6),
       Attr32Info("qos", d.qos), Attr32Info("pbr", d.pbr), Attr32Info("macl", d.macl),
       Attr32Info("policerIdxMeterA", d.policerIdxMeterA), Attr32Info("l2PF", d.l2PF),
       Attr32Info("policerIdxMeterB", d.policerIdxMeterB), Attr32Info("sFlow", d.sflowSubintf));
   // Closes inLifAdditionalData, and the next call closes lifEntry, in the reverse of the order
   // they were opened.
   printer.endSubmodel();
   printer.endSubmodel();
}

// A feature the TCAM's layout places: where, and its JSON name.
struct LayoutFeature {
   // Offset and mask are what inLifFeatureValue needs to cut this feature's value out of the LIF
   // data word.
   std::uint16_t offset;
   std::uint32_t mask;
   std::string name;
};

// The layout's features by type, looked up and named once per TCAM id for
// all its entries.
class LayoutFeatures {
public:
   // Works in two levels: index_ maps a feature type's byte value to a position in features_,
   // which holds just the placed features. If types 7 and 3 come first in the layout and both have
   // qualifiers, index_[7] is 0 and index_[3] is 1, while types not met stay at none.
   explicit LayoutFeatures(const VelkTcam::InLifData& data) {
      index_.fill(none);
      for (const auto& [type, qualifier] : data.layout()) {
         const auto t = static_cast<std::uint8_t>(type);
         // A type listed without a qualifier has no place in the word. It keeps none in index_, so
         // find gives nullptr for it just as for a type the layout does not list.
         if (!qualifier) continue;
         // Taken before the push_back, when the current size is the position the new feature is
         // about to get.
         index_[t] = static_cast<std::uint8_t>(features_.size());
         features_.push_back({qualifier->offset(), qualifier->mask(), VelkTcam::stringValue(type)});
         // Kept for lifEntryRoom, which needs a bound on the key length without going through the
         // names again for each entry.
         longestName_ = std::max(longestName_, features_.back().name.size());
      }
   }
   // Returns nullptr when the layout does not place the type. Otherwise the pointer leads into
   // features_, which does not change after construction, so it holds as long as this object stays
   // alive and in place.
   const LayoutFeature* find(VelkTcam::InLifFeatureType type) const noexcept {
      const std::uint8_t i = index_[static_cast<std::uint8_t>(type)];
      return i == none ? nullptr : &features_[i];
   }
   std::size_t longestName() const noexcept { return longestName_; }

private:
   // Marks an unplaced type and so cannot also be a position: usable positions in features_ run
   // from 0 to 254.
   static constexpr std::uint8_t none = 0xff;
   // One slot for each value of a byte, so a type cast to uint8_t cannot index outside the array.
   std::array<std::uint8_t, 256> index_{};
   std::vector<LayoutFeature> features_;
   std::size_t longestName_ = 0;
};

// At most what one member takes: a key of the view's own (at most 24
// characters) with a number, or with an opening brace.
constexpr std::size_t memberRoom = JsonMembersAt::keyRoom(24) + JsonMembersAt::numberRoom;

// At most what lifEntryMembers writes for these features.
std::size_t lifEntryRoom(const LS::IntfFeatureSet& features, const LayoutFeatures& layout) {
   // The five members are lifEntry, eei, lifGenericData1, lifGenericData0 and policyId, and the 2
   // is for the two closing braces. Each requested feature is then counted at the longest name in
   // the layout, though some may be skipped when writing. With 3 requested features that is 5 *
   // memberRoom + 2 plus three feature members. Change this together with lifEntryMembers.
   return 5 * memberRoom + 2 +
          features.featureType().size() *
              (JsonMembersAt::keyRoom(layout.longestName()) + JsonMembersAt::numberRoom);
}

// "lifEntry": "eei", the generic data and "policyId" with the requested
// features that have a qualifier (filter: less those skipInlifEntryDisplay
// hides).
void lifEntryMembers(JsonMembersAt& m, std::uint32_t eei, std::uint16_t gd1, std::uint16_t gd0,
                     const LS::IntfFeatureSet& features, const LayoutFeatures& layout,
                     bool filter) {
   // Nothing here checks the space left, so callers must have reserved at least lifEntryRoom for
   // the same features and layout.
   m.open("lifEntry");
   m.number("eei", eei);
   m.number("lifGenericData1", gd1);
   m.number("lifGenericData0", gd0);
   m.open("policyId");
   // The three parts are joined into one word first, because the layout's offsets and masks are
   // applied to the whole word and not to the single parts.
   const std::uint64_t word = LS::lifDataWord(eei, gd1, gd0);
   for (const auto& [type, unused] : features.featureType()) {
      const LayoutFeature* f = layout.find(type);
      // A feature can be requested without being placed by this TCAM's layout; there is then no
      // value to extract, and the member is left out.
      if (!f) continue;
      // Narrowed to 16 bits before the filter runs, so the value tested is the same one that is
      // written.
      const auto value =
          static_cast<std::uint16_t>(LS::inLifFeatureValue(word, f->offset, f->mask));
      if (filter && skipInlifEntryDisplay(type, value)) continue;
      m.number(f->name, value);
   }
   // Closes policyId, then lifEntry. If every feature was skipped, policyId still appears, as an
   // empty object.
   m.close();
   m.close();
}

void showLifObject(porlet::Printer& printer, std::uint32_t eei, std::uint16_t gd1,
                   std::uint16_t gd0, const LS::IntfFeatureSet& features,
                   const LayoutFeatures& layout, bool filter) {
   // The callback gets a bare start position and returns the position after its last byte, which
   // is how the printer learns the length really used. The reserved room must therefore cover the
   // worst case beforehand.
   printer.addJsonMembers(lifEntryRoom(features, layout), [&](char* at) {
      JsonMembersAt m{at};
      lifEntryMembers(m, eei, gd1, gd0, features, layout, filter);
      return m.at;
   });
}

// The members showDot1qEncapResponseJson and showVlanDomainResponseJson
// would write, and the LIF entry's, as one list entry.
void showSubIntfJson(porlet::Printer& printer, const LS::InLifEntry& e,
                     const LS::IntfFeatureSet& features, const LayoutFeatures& layout) {
   // Held in a local because the callback below writes from a view of this text, which must still
   // exist at that point.
   const Zonet::IntfNameText name = features.intfId().stringValueText();
   // The 8 is the length of "intfName", whose value is sized from the name itself. The four
   // members are outerTag, innerTag, vlanDomain and lifIndex, and the last term covers lifEntry.
   // Optional members are counted as if present, so a member added to the callback needs its share
   // here too.
   const std::size_t room = JsonMembersAt::keyRoom(8) +
                            JsonMembersAt::stringRoom(name.view().size()) + 4 * memberRoom +
                            lifEntryRoom(features, layout);
   printer.addJsonListEntry(room, [&](char* at) {
      JsonMembersAt m{at};
      m.string("intfName", name.view());
      // Each response counts by itself: a failed one drops its own members and leaves the rest of
      // the entry as it is.
      if (e.dot1qEncapResponse.success) {
         m.number("outerTag", e.dot1qEncapResponse.outerVlanTag);
         m.number("innerTag", e.dot1qEncapResponse.innerVlanTag);
      }
      if (e.vlanDomainResponse.success) m.number("vlanDomain", e.vlanDomainResponse.vlanDomain);
      // An entry found with the null index is treated like one not found: neither lifIndex nor
      // lifEntry is written.
      if (e.foundInIsem && e.lifIndex.index() != VelkLifIndex::null) {
         m.number("lifIndex", e.lifIndex.index());
         if (e.isAcMp || e.isAcP2pToAc) {
            // Sub-interfaces pass true for the filter, so values that skipInlifEntryDisplay hides
            // are dropped; the port and SVI views pass false and show them.
            lifEntryMembers(m, e.eei, e.lifGenericData1, e.lifGenericData0, features, layout, true);
         }
      }
      return m.at;
   });
}

// For a port-channel, the entry was read for a member port while the feature set belongs to the
// port-channel. That is why intfName comes from the entry's request and lagName from the features.
void showPortJson(porlet::Printer& printer, const LS::DefaultLifEntry& e,
                  const LS::IntfFeatureSet& features, const LayoutFeatures& data, bool lagMember) {
   printer.addAttributesJson(StringAttrInfo("intfName", e.request.intfId.stringValue()));
   if (lagMember) {
      printer.addAttributesJson(StringAttrInfo("lagName", features.intfId().stringValue()));
   }
   // The names are already written by now, so a port without a LIF still shows up in the list,
   // with its names alone.
   if (!e.lifIndexFound) return;
   printer.addAttributesJson(Attr32Info("lifIndex", e.lifIndex.index()));
   if (e.isAcMp || e.isAcP2pToAc) {
      showLifObject(printer, e.eei, e.lifGenericData1, e.lifGenericData0, features, data, false);
   }
}

void showSviJson(porlet::Printer& printer, const LS::SviInLifEntry& e,
                 const LS::IntfFeatureSet& features, const LayoutFeatures& data) {
   // The vlanIntfName member below is meaningful just for a VLAN interface, so an entry with
   // another kind of interface is stopped before anything is written.
   VORN_CHECK(e.vlanIntfId.isVlan(),
              "SviLifEntry only supports SVIs " + e.vlanIntfId.stringValue());
   printer.addAttributesJson(StringAttrInfo("intfName", e.intfId.stringValue()),
                             StringAttrInfo("vlanIntfName", e.vlanIntfId.stringValue()));
   if (e.lagIntfId.isPortChannel()) {
      printer.addAttributesJson(StringAttrInfo("lagName", e.lagIntfId.stringValue()));
   }
   if (!e.lifIndexFound) return;
   printer.addAttributesJson(Attr32Info("lifIndex", e.lifIndex.index()));
   // Unlike the port and sub-interface views, this one writes the LIF object for the isAcMp kind
   // alone; an entry of another kind ends after lifIndex.
   if (e.isAcMp) {
      showLifObject(printer, e.eei, e.lifGenericData1, e.lifGenericData0, features, data, false);
   }
}

// One TCAM's sub-interfaces, read in id order.
void showSubIntfEntries(porlet::Printer& printer, const CliHelper& cliHelper,
                        const LS::InLifFeatureRequestIntfSet& intfs, Velk::FapId fap,
                        Velk::LocalCoreId core, const LayoutFeatures& data) {
   // One set of reads serves the whole walk: the read-ahead and each readInLifEntry below work on
   // this same object, so it must be created before both and outlive them.
   LS::InLifCoreReads reads = LS::inLifCoreReads(cliHelper, fap, core);
   // The sub-interfaces in walk order, for reading their configurations ahead.
   std::vector<Zonet::IntfId> ids;
   // Borrowed pointers, valid while intfs holds the sets. The vector is filled in step with ids,
   // so sets[i] is the feature set of ids[i].
   std::vector<const LS::IntfFeatureSet*> sets;
   ids.reserve(intfs.intfFeatureSet().size());
   sets.reserve(intfs.intfFeatureSet().size());
   for (const auto& [intf, set] : intfs.intfFeatureSet()) {
      ids.push_back(intf);
      sets.push_back(set.get());
   }
   // Created once ids is complete, since its positions are the ones the loop below passes in.
   LS::InLifReadAhead readAhead(cliHelper, ids, fap, reads);
   for (std::size_t i = 0; i < ids.size(); ++i) {
      // Has to come before the read of entry i, or there is nothing left to read ahead for it.
      readAhead(i);
      const LS::InLifEntry entry = LS::readInLifEntry(cliHelper, {ids[i], fap, 0}, core, reads);
      showSubIntfJson(printer, entry, *sets[i], data);
   }
}

// One TCAM's SVIs: an entry per member port on the core.
void showSviEntries(porlet::Printer& printer, const CliHelper& cliHelper, const Zonet::IntfId& intf,
                    const LS::IntfFeatureSet& set, Velk::FapId fap, Velk::LocalCoreId core,
                    const LayoutFeatures& data) {
   VORN_CHECK(intf.isVlan(), "Zonet::VlanIntfId::isVlanIntfId( vlanIntfId ) " + intf.stringValue());
   const auto entries = sviInLifEntriesPerPortForTcamId(cliHelper, intf, fap, core);
   VELK_TRACE(7, "showLabelSharingLifShadowJson"
                     << ": size of inLifEntries: " << entries.size());
   // With no member port on the core, entries is empty and the SVI adds nothing to the list.
   for (const LS::SviInLifEntry& e : entries) {
      printer.startListEntry();
      showSviJson(printer, e, set, data);
      printer.endListEntry();
   }
}

// One TCAM's ports: a port-channel's entries are its members' on the TCAM.
void showPortEntries(porlet::Printer& printer, const CliHelper& cliHelper,
                     const Zonet::IntfId& intf, const LS::IntfFeatureSet& set, Velk::FapId fap,
                     Velk::SystemTcamId tcam, const LayoutFeatures& data) {
   if (!intf.isPortChannel()) {
      const LS::DefaultLifEntry entry =
          LS::readDefaultLifEntry(cliHelper, {intf, fap, 0}, Zonet::IntfId::handleInitialized(""));
      printer.startListEntry();
      showPortJson(printer, entry, set, data, false);
      printer.endListEntry();
      return;
   }
   const auto& lags = cliHelper.ethLagIntfStatusDir();
   const auto lag = lags ? lags->intfStatus(intf) : nullptr;
   // A port-channel whose status directory or status is missing has no members to walk, so it adds
   // no entry.
   if (!lag) return;
   const auto& status = cliHelper.velkSystemStatus();
   for (const auto& [member, memberStatus] : lag->member()) {
      // Members can sit on different TCAMs. If one member is on TCAM 3 and another on TCAM 4, the
      // walk for TCAM 3 shows the first and passes over the second. The status pointer was checked
      // by the caller before the TCAM walk began.
      if (status->systemTcamId(member) != tcam) continue;
      const LS::DefaultLifEntry entry = LS::readDefaultLifEntry(cliHelper, {member, fap, 0}, intf);
      printer.startListEntry();
      showPortJson(printer, entry, set, data, true);
      printer.endListEntry();
   }
}

}  // namespace

// Both kinds of object go into the one "entries" list, so a null features or status shortens the
// list but still gives a complete document. Each start call in the loops is matched by its end
// call in the same pass.
void showLabelSharingLifShadowJson(const CliHelper& cliHelper, LS::LifShadowCommandVariant variant,
                                   const LS::RequestsByFap& requests,
                                   const LS::InLifFeatureRequestPerTcamId::PtrConst& features,
                                   porlet::Printer& printer, TolmAccel::Fapmask /*faps*/) {
   printer.start();
   printer.startList("entries");
   for (const auto& [fapId, list] : requests) {
      const Velk::FapId fap = Velk::checkedFapId(fapId);
      printer.startListEntry();
      printer.addAttributesJson(Attr32Info("fapId", fap));
      printer.startList("entriesForFap");
      // Jericho requests are read on core 0, and one set of reads is shared by the whole list of
      // the FAP.
      LS::InLifCoreReads reads = LS::inLifCoreReads(cliHelper, fap, 0);
      for (const TcamSharingRequest& request : list) {
         const LS::InLifEntry entry = LS::readInLifEntry(cliHelper, request, 0, reads);
         printer.startListEntry();
         showJericho(printer, entry, cliHelper.inLifParser(), entry.inLifData);
         printer.endListEntry();
      }
      printer.endList();
      printer.endListEntry();
   }
   const auto& status = cliHelper.velkSystemStatus();
   if (features && status) {
      for (const auto& [tcam, intfs] : features->intfSet()) {
         const Velk::FapId fap = Velk::checkedFapId(Velk::systemTcamIdToFapId(status.get(), tcam));
         const Velk::LocalCoreId core = Velk::systemTcamIdToLocalCoreId(status.get(), tcam);
         // Looked up without a check that it exists: a FAP with no name entry is still shown, with
         // an empty fapName.
         auto name = status->fap().find(fap);
         printer.startListEntry();
         printer.addAttributesJson(
             Attr32Info("systemTcamId", tcam), Attr32Info("fapId", fap),
             Attr32Info("localCoreId", core),
             StringAttrInfo("fapName", name == status->fap().end() ? "" : name->second));
         printer.startList("entriesForFapCore");
         // Built here, outside the interface loops, because the layout depends on the TCAM alone.
         const LayoutFeatures data(
             VelkTcam::TcamDbStatusInterface::tcamDbStatusInterface().getInLifData(tcam));
         // Sub-interfaces are handed over as a whole set instead of one at a time, since reading
         // ahead needs the full sequence of ids.
         if (variant == LS::LifShadowCommandVariant::showSubInterface) {
            showSubIntfEntries(printer, cliHelper, *intfs, fap, core, data);
         } else {
            for (const auto& [intf, set] : intfs->intfFeatureSet()) {
               switch (variant) {
                  case LS::LifShadowCommandVariant::showVlanInterface:
                     showSviEntries(printer, cliHelper, intf, *set, fap, core, data);
                     break;
                  case LS::LifShadowCommandVariant::showPort:
                     showPortEntries(printer, cliHelper, intf, *set, fap, tcam, data);
                     break;
                  default:
                     VORN_CHECK(false,
                                std::string("Unhanlded variant ") + LS::stringValue(variant));
               }
            }
         }
         printer.endList();
         // Here entriesForFap is an empty list beside the filled entriesForFapCore, so this key is
         // present in both kinds of object.
         printer.startList("entriesForFap");
         printer.endList();
         printer.endListEntry();
      }
   }
   printer.endList();
   printer.end();
}

}  // namespace Hardware::VelkTunnel
