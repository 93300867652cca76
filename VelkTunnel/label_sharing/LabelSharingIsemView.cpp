// The label-sharing ISEM check: per FAP, the configured requests against the
// FAP's ISEM entry set, in four groups (matched, mismatched, entry only,
// request only). Printed on one printer opened on the output descriptor; the
// user's interrupt leaves the command.
#include "VelkTunnel/label_sharing/LabelSharingIsemView.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "VelkTcam/TcamDbStatusInterface.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/FapLookups.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/label_sharing/IsemPrinters.h"
#include "VelkTunnel/label_sharing/LabelSharingRequests.h"
#include "VelkTunnel/label_sharing/RequestPrinters.h"

namespace Hardware::VelkTunnel {

namespace LabelSharing {

namespace {

// Keeps bits 0 to 16 of a policy id for loading: 0x2abcd becomes 0x0abcd. Policy ids are compared
// unmasked, so two ids that differ above bit 16 are a mismatch even though their loaded fields
// look alike.
constexpr std::uint64_t payloadBits = 0x1ffff;

// A matched key whose entry differs from the configuration, held back by the JSON view. It is
// found while the entriesWithRequests list is still open, and its own list can start only after
// that one has ended.
struct Mismatch {
   TcamSharingRequest request;
   PortVlan portVlan;
   TcamSharingPolicyId policyId;
   TcamSharingPolicyId expected;
};

// What the FAP's configuration asks of a request; zero when not configured.
TcamSharingPolicyId configuredPolicy(const CliHelper& c, bool isKite,
                                     const TcamSharingRequest& request) {
   // Kite and non-Kite FAPs have separate configurations, so a wrong isKite would compare the
   // entries with ids from the other one.
   const TcamSharingConfig::PtrConst& config =
       isKite ? c.tcamSharingConfigKite() : c.tcamSharingConfig();
   return config ? config->request(request) : TcamSharingPolicyId{};
}

// The FAP's entry set; an empty one when the FAP has none.
const FapIsemEntries::EntryColl& entriesOf(const CliHelper& c, Velk::FapId fapId,
                                           FapIsemEntries::Ptr& holder) {
   // Static because the function returns a reference; a local empty collection would be gone
   // before the caller reads it.
   static const FapIsemEntries::EntryColl none;
   // The returned reference points into the set held here, so the caller must keep holder alive
   // for as long as it uses the entries.
   holder = c.allIsemEntriesFromShadow(fapId);
   return holder ? holder->entry() : none;
}

// One ISemData serves row after row of a FAP, so the flag is written on each load, also to false.
// Otherwise a row in domain 27 would leave l3Flood set for the next row in another domain.
void load(VelkTcam::ISemData& isem, std::uint16_t vlanDomain, std::uint64_t value) {
   isem.l3Flood = vlanDomain == l3FloodVlanDomain;
   isem.setValue(value);
}

// Both parts count as valid because fapRequests() files a request under a key only after both of
// its lookups succeeded.
RequestOnly resolved(const PortVlan& key, const TcamSharingRequest& request) {
   return {request, true, key.vlanId, true, key.vlanDomain};
}

// An outer tag no VLAN id can hold is an unknown VLAN id, not an error in
// the middle of the output.
RequestOnly inProgress(const TcamSharingRequest& request, const PortVlanLookup& lookup) {
   // The tag is looked at only when its lookup succeeded, and the bound is tested before a
   // VlanIdOrNone is built from it, since that constructor raises on a value out of range. A found
   // tag of 5000 whose domain lookup failed therefore ends up as an unknown VLAN id.
   const bool vlanIdValid =
       lookup.dot1q.success && lookup.dot1q.outerVlanTag <= Bridging::VlanIdOrNone::max;
   return {
       request, vlanIdValid,
       vlanIdValid ? Bridging::VlanIdOrNone(lookup.dot1q.outerVlanTag) : Bridging::VlanIdOrNone(),
       lookup.domain.success, lookup.domain.vlanDomain};
}

}  // namespace

// Each view owns the FAP's requests (the command moves them in) and the
// entity's set stays as it is. Matching reads both in place: a key is matched
// when both hold it, an entry is entry-only when no request has its key, a
// resolved request is request-only when no entry has its key. Neither is
// changed.
void showIsemForFapText(const CliHelper& c, porlet::Printer& printer, Velk::FapId fapId,
                        bool isKite,
                        FapRequests fapRequests) {  // NOLINT(performance-unnecessary-value-param)
   // The working object for the FAP's rows. The header is printed from it before a policy value is
   // loaded; after that load() overwrites it for one row at a time.
   VelkTcam::ISemData isem =
       VelkTcam::TcamDbStatusInterface::tcamDbStatusInterface().getISemData(fapId);
   std::string fapName;
   if (const auto& status = c.velkSystemStatus()) {
      auto i = status->fap().find(fapId);
      if (i != status->fap().end()) fapName = i->second;
   }
   showFapHeader(printer, isKite, fapName.c_str(), fapId, isem);
   // Declared at function scope because entries refers into it until the last group is printed.
   FapIsemEntries::Ptr holder;
   const FapIsemEntries::EntryColl& entries = entriesOf(c, fapId, holder);
   const FapRequests::RequestColl& resolvedRequests = fapRequests.request();

   // A sortable copy, since the collection's own order is not by interface name. It keeps the two
   // halves of the key beside the request, so the key can be rebuilt after sorting.
   std::vector<RequestOnly> keys;
   keys.reserve(resolvedRequests.size());
   for (const auto& [key, request] : resolvedRequests) keys.push_back(resolved(key, request));
   const auto byName = [](const RequestOnly& a, const RequestOnly& b) {
      return Zonet::compareIntfName(a.request.intfId, b.request.intfId) < 0;
   };
   // Stable, so requests on the same interface keep the collection's order and the output does not
   // depend on the sort's internals.
   std::stable_sort(keys.begin(), keys.end(), byName);
   if (!keys.empty()) printer.addFrills(" Requests matched with isem entries:\n");
   std::vector<RequestOnly> unmatched;
   for (const RequestOnly& k : keys) {
      const PortVlan key(k.vlanId, k.vlanDomain);
      const TcamSharingPolicyId* policyId = entries.get(key);
      if (!policyId) {
         // Appended while walking the sorted keys, so unmatched is itself sorted by name, as the
         // merge further down requires.
         unmatched.push_back(k);
         continue;
      }
      const TcamSharingPolicyId expected = configuredPolicy(c, isKite, k.request);
      // The row decodes what the entry holds, not what is configured. When the two differ, the
      // configured id follows from showMismatch on a line of its own.
      load(isem, key.vlanDomain, policyId->value & payloadBits);
      showEntryWithRequestLine(printer, isKite, k.request, key, *policyId, isem);
      if (*policyId != expected) showMismatch(printer, isKite, expected);
   }

   // Whether an unclaimed entry exists is known only during the scan, so the title is written at
   // the first one and this flag stops it from being repeated.
   bool titled = false;
   for (const auto& [key, policyId] : entries) {
      if (resolvedRequests.contains(key)) continue;
      if (!titled) printer.addFrills(" Isem entries with no matching request:\n");
      titled = true;
      load(isem, key.vlanDomain, policyId.value & payloadBits);
      showIsemEntryMissingRequestLine(printer, isKite, key, policyId, isem);
   }

   // In-progress requests lack a usable key, so they are not looked up in the entries and go
   // straight to the request-only group.
   std::vector<RequestOnly> pending;
   pending.reserve(fapRequests.inProgressRequest().size());
   for (const auto& [request, lookup] : fapRequests.inProgressRequest())
      pending.push_back(inProgress(request, lookup));
   // std::merge needs both inputs sorted by the same comparison; unmatched already is.
   std::stable_sort(pending.begin(), pending.end(), byName);
   // One stable order of the resolved ones, then the in-progress ones: the
   // merge takes the first range's row of two with equal names first.
   std::vector<RequestOnly> rows;
   rows.reserve(unmatched.size() + pending.size());
   // With Et1 and Et3 unmatched and Et1 and Et2 pending, the rows come out as Et1 resolved, Et1
   // pending, Et2, Et3.
   std::merge(unmatched.begin(), unmatched.end(), pending.begin(), pending.end(),
              std::back_inserter(rows), byName);
   if (!rows.empty()) printer.addFrills(" Requests with no matching isem entry:\n");
   for (const RequestOnly& r : rows) {
      showRequestText(printer, r.request);
      // Number and question mark both fill seven characters: VLAN 100 is four blanks and three
      // digits, an unknown one six blanks and the mark.
      if (r.vlanIdValid) {
         printer.addFrills(" %6d", int{r.vlanId.value()});
      } else {
         printer.addFrills("      ?");
      }
      if (r.vlanDomainValid) {
         printer.addFrills(" %6d", int{r.vlanDomain});
      } else {
         printer.addFrills("          ?");
      }
      showPolicyMissingText(printer, isKite);
      printer.addFrills("\n");
      // No entry exists to compare with, so the configured id is shown unconditionally. The line
      // end has to come first because showMismatch writes a line of its own.
      showMismatch(printer, isKite, configuredPolicy(c, isKite, r.request));
   }
}

// Writes the four groups one after another, because a list must be closed before the next one
// starts. Unlike the text view, which prints a mismatch among the matched rows, this one gives
// mismatches a separate list.
void showIsemForFapJson(const CliHelper& c, porlet::Printer& printer, Velk::FapId fapId,
                        bool isKite,
                        FapRequests fapRequests) {  // NOLINT(performance-unnecessary-value-param)
   printer.addAttributesJson(porlet::Attr32Info("fapId", fapId),
                             porlet::BoolAttrInfo("isKite", isKite));
   VelkTcam::ISemData isem =
       VelkTcam::TcamDbStatusInterface::tcamDbStatusInterface().getISemData(fapId);
   FapIsemEntries::Ptr holder;
   const FapIsemEntries::EntryColl& entries = entriesOf(c, fapId, holder);
   const FapRequests::RequestColl& resolvedRequests = fapRequests.request();

   std::vector<Mismatch> mismatches;
   printer.startList("entriesWithRequests");
   for (const auto& [key, request] : resolvedRequests) {
      const TcamSharingPolicyId* policyId = entries.get(key);
      if (!policyId) continue;
      const TcamSharingPolicyId expected = configuredPolicy(c, isKite, request);
      if (*policyId != expected) {
         mismatches.push_back({request, key, *policyId, expected});
         continue;
      }
      // The two ids are equal at this point, so loading the configured one also describes the
      // entry.
      load(isem, key.vlanDomain, expected.value & payloadBits);
      printer.startListEntry();
      showEntryWithRequestJson(printer, isKite, request, key, expected, isem);
      printer.endListEntry();
   }
   printer.endList();

   printer.startList("entriesWithRequestsMismatches");
   // No load() here: the mismatch printer loads isem itself for both ids. What it leaves behind
   // does no harm, as the later loops load again before they print.
   for (const Mismatch& m : mismatches) {
      printer.startListEntry();
      showEntryWithRequestMismatchJson(printer, isKite, m.request, m.portVlan, m.policyId,
                                       m.expected, isem);
      printer.endListEntry();
   }
   printer.endList();

   printer.startList("entryOnly");
   for (const auto& [key, policyId] : entries) {
      if (resolvedRequests.contains(key)) continue;
      load(isem, key.vlanDomain, policyId.value);
      printer.startListEntry();
      showIsemEntryMissingRequestJson(printer, isKite, key, policyId, isem);
      printer.endListEntry();
   }
   printer.endList();

   printer.startList("requestOnly");
   // A second pass over the same requests, now taking those the first loop passed over for lack of
   // an entry. The configured id is loaded, since it is the only one there is.
   for (const auto& [key, request] : resolvedRequests) {
      if (entries.contains(key)) continue;
      const TcamSharingPolicyId expected = configuredPolicy(c, isKite, request);
      load(isem, key.vlanDomain, expected.value & payloadBits);
      printer.startListEntry();
      showRequestOnlyJson(printer, isKite, resolved(key, request), expected, isem);
      printer.endListEntry();
   }
   // load() is not used here because it takes the domain as given, and a failed lookup has none to
   // offer.
   for (const auto& [request, lookup] : fapRequests.inProgressRequest()) {
      const TcamSharingPolicyId expected = configuredPolicy(c, isKite, request);
      // Only a resolved domain can be the L3-flood one.
      isem.l3Flood = lookup.domain.success && lookup.domain.vlanDomain == l3FloodVlanDomain;
      isem.setValue(expected.value & payloadBits);
      printer.startListEntry();
      showRequestOnlyJson(printer, isKite, inProgress(request, lookup), expected, isem);
      printer.endListEntry();
   }
   printer.endList();
}

}  // namespace LabelSharing

void CliHelper::showLabelSharingIsem(LabelSharing::CommandVariant variant,
                                     Agent::OutputFormat format,
                                     const TolmAccel::Fapmask& fapMask) {
   VELK_TRACE(7, "showLabelSharingIsem"
                     << " ( " << variant << ", " << Agent::stringValue(format) << " )");
   const bool text = format == Agent::OutputFormat::formatText;
   if (!text && format != Agent::OutputFormat::formatJson) return;
   const TolmAccel::Fapmask faps = validFaps(velkSystemStatus_, fapMask);
   // Each FAP's requests are moved out to the view of the FAP, which consumes them.
   LabelSharing::Requests requests = allLabelSharingRequests();
   // The shadow entry sets have to be filled before the loop below asks for them FAP by FAP.
   switch (variant) {
      case LabelSharing::CommandVariant::showShadow:
         initAllIsemEntriesFromShadow();
         break;
      case LabelSharing::CommandVariant::showHardware:
      case LabelSharing::CommandVariant::showDiff:
         break;
      default:
         VELK_TRACE(0, "Invalid command variant");
         break;
   }

   PrinterOutput out(outputFileDescriptor_, format, PrinterOpen::direct);
   porlet::Printer& printer = out.printer();
   printer.start();
   printer.startList("isemForFap");
   // The walk starts from the null id and ends when nextFapId returns null again, so an empty mask
   // runs no iteration and the list is still opened and closed.
   for (TolmAccel::FapId f = faps.nextFapId(TolmAccel::FapId::null()); !f.isNull();
        f = faps.nextFapId(f)) {
      const Velk::FapId fapId = f.value();
      // Without a system status every FAP is skipped, which leaves an empty list rather than an
      // error.
      if (!velkSystemStatus_ || !velkSystemStatus_->fap().count(fapId)) continue;
      // Takes the FAP's requests out of the collection, which is fine because the walk visits a
      // FAP once.
      LabelSharing::FapRequests fapRequests = requests.fapRequestsDel(fapId);
      const LabelSharing::FapIsemEntries::Ptr set = allIsemEntriesFromShadow(fapId);
      // A FAP is left out only when it has neither requests nor entries. One with entries alone is
      // still shown, because its entries belong in the entry-only group.
      if (!fapRequests && (!set || set->entry().empty())) continue;
      const bool isKite = fapIsKite(fapId);
      printer.startListEntry();
      if (text) {
         LabelSharing::showIsemForFapText(*this, printer, fapId, isKite, std::move(fapRequests));
      } else {
         LabelSharing::showIsemForFapJson(*this, printer, fapId, isKite, std::move(fapRequests));
      }
      printer.endListEntry();
   }
   printer.endList();
   printer.end();
}

}  // namespace Hardware::VelkTunnel
