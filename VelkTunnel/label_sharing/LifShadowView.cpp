// The InLIF shadow command: its inputs, the choice of text or JSON, the text
// walk over FAPs and cores, and the Jericho table.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <utility>

#include "Hardware/Velk/SystemTcamId.h"
#include "TolmAccel/FapId.h"
#include "VelkTcam/TcamDbStatusInterface.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/FapLookups.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/label_sharing/BlockLine.h"
#include "VelkTunnel/label_sharing/InLifFeatureRequestReader.h"
#include "VelkTunnel/label_sharing/LifShadowViews.h"
#include "Vorn/Check.h"

namespace Hardware::VelkTunnel {

namespace LS = LabelSharing;

namespace {

// Returns a reference, so the fallback for an unnamed FAP is a static string that outlives the
// call. A name that is found belongs to status and must not be used after it.
const Pindle::String& fapNameOf(const Velk::Status& status, Velk::FapId fap) {
   static const Pindle::String none;
   auto i = status.fap().find(fap);
   return i == status.fap().end() ? none : i->second;
}

// The raw LIF data, the VSI and the nine parsed fields of a Jericho row:
// " %18s %4u %4u %4u %4u %5u %4u %9u %5u %8u %5u".
template <class Kind>
void lifCells(LS::BlockLine& row, const Kind& kindEntry, std::uint32_t vsi,
              const LS::InLifParser& parser, const VelkTcam::InLifData& data) {
   // Kind can be either entry type, as both offer entry().inLifData(). The VSI is passed in
   // separately because one type calls it vsi() and the other p2pVsi().
   const std::uint64_t value = kindEntry.entry().inLifData();
   const LS::InLifAdditionalData d = parser.parse(value, data);
   // fmtHex(value, 18): "0x" and 16 digits.
   row.literal(" 0x").hex(value, 16);
   row.literal(' ').number(vsi, 4);
   // The order of the pairs is the order of the columns, so it must follow the heading V4, V6,
   // Qos, Pbr, Macl, PolicerA, L2PF, PolicerB, sFlow. The widths add up to 48, and with a space
   // before each cell the nine take 57 characters when the numbers fit.
   const std::pair<std::uint32_t, std::size_t> cells[] = {
       {d.ipv4, 4},        {d.ipv6, 4},
       {d.qos, 4},         {d.pbr, 5},
       {d.macl, 4},        {d.policerIdxMeterA, 9},
       {d.l2PF, 5},        {d.policerIdxMeterB, 8},
       {d.sflowSubintf, 5}};
   for (const auto& [v, width] : cells) row.literal(' ').number(v, width);
}

}  // namespace

// Gathers the inputs once and hands the same ones to either view: first the FAPs to show, then the
// Jericho requests and the Jericho2 features read for those FAPs.
void CliHelper::showLabelSharingLifShadow(LabelSharing::LifShadowCommandVariant variant,
                                          Agent::OutputFormat format,
                                          const TolmAccel::Fapmask& fapMask) {
   VELK_TRACE(7, "showLabelSharingLifShadow"
                     << " output format: " << Agent::stringValue(format));
   const TolmAccel::Fapmask faps = validFaps(velkSystemStatus_, fapMask);
   LS::RequestsByFap requests;
   // For the other variants the map stays empty. The JSON view then writes no FAP objects, and the
   // text view skips Jericho FAPs before it reaches its check that the variant is
   // showSubInterface.
   if (variant == LS::LifShadowCommandVariant::showSubInterface) {
      requests = LS::readTcamSharingConfig(tcamSharingConfigInLif_, faps);
   }
   const LS::InLifFeatureRequestPerTcamId::PtrConst features =
       LS::readInLifFeatureRequestsJericho2(*this, variant, faps);
   porlet::Printer printer(outputFileDescriptor_, format, true, false, true, 0);
   if (format == Agent::OutputFormat::formatText) {
      showLabelSharingLifShadowText(*this, variant, requests, features, printer, faps);
   } else if (format == Agent::OutputFormat::formatJson) {
      // The JSON view ignores the FAP mask it is given, because it walks the two collections, and
      // both were already read with faps.
      showLabelSharingLifShadowJson(*this, variant, requests, features, printer, faps);
   } else if (static_cast<int>(format) == 0) {
      VELK_TRACE(1, "Expected output format to be text or json");
   }
}

// Walks FAPs in mask order and branches on their type: a Jericho FAP gets one table from its
// request list, a Jericho2 FAP is shown core by core. A FAP or core with nothing to show is
// skipped without output.
void showLabelSharingLifShadowText(const CliHelper& cliHelper, LS::LifShadowCommandVariant variant,
                                   const LS::RequestsByFap& requests,
                                   const LS::InLifFeatureRequestPerTcamId::PtrConst& features,
                                   porlet::Printer& printer, TolmAccel::Fapmask faps) {
   VELK_TRACE(8, "showLabelSharingLifShadowText"
                     << ": variant: " << variant << ", fapmask: " << faps.stringValue());
   const auto& status = cliHelper.velkSystemStatus();
   if (!status) return;
   // The legend is shared by the Jericho2 cores of the whole command. It is printed before the
   // first core that has features, so a run without such a core prints no legend.
   bool legendShown = false;
   // Starting from the null id gives the first FAP of the mask, and a null result ends the walk,
   // so an empty mask runs the body zero times.
   for (TolmAccel::FapId f = faps.nextFapId(TolmAccel::FapId::null()); !f.isNull();
        f = faps.nextFapId(f)) {
      const Velk::FapId fap = f.value();
      const Pindle::String& fapName = fapNameOf(*status, fap);
      const Velk::FapType* type = status->fapType(fap);
      if (!type) continue;
      if (*type == Velk::fapTypeJericho) {
         const auto* list = requests.get(fap);
         // Must precede the variant check below: a missing list is the normal case for the port
         // and VLAN variants.
         if (!list) continue;
         VORN_CHECK(variant == LS::LifShadowCommandVariant::showSubInterface,
                    "variant == LabelSharing::showSubInterface()");
         showLabelSharingLifShadowTextJericho(cliHelper, printer, fap, fapName, *list);
      } else if (*type == Velk::fapTypeJericho2) {
         const std::uint16_t* count = status->coreCount(fap);
         if (!count || *count == 0) continue;
         for (unsigned c = 0; c < *count; ++c) {
            // Cores from 6 on are not cores of a FAP: traced and passed over.
            if (c >= Velk::localCoreIdNone) {
               VELK_TRACE(0, "showLabelSharingLifShadowText: FapId " << fap << " core " << c
                                                                     << " out of range");
               // Later cores would be out of range as well, so the loop ends here. With a count of
               // 8, cores 0 to 5 are walked, core 6 is traced, and core 7 is not looked at.
               break;
            }
            const auto core = static_cast<Velk::LocalCoreId>(c);
            const Velk::SystemTcamId tcam =
                Velk::fapLocalCoreIdToSystemTcamId(status.get(), fap, core);
            // A null features gives a null intfs, so every core is passed over and the command
            // prints nothing for Jericho2.
            const auto intfs = features ? features->intfSet(tcam) : nullptr;
            if (!intfs) continue;
            if (!legendShown) showLabelSharingLifShadowTextLegendJericho2(printer, variant);
            VelkTcam::InLifData data =
                VelkTcam::TcamDbStatusInterface::tcamDbStatusInterface().getInLifData(tcam);
            // The three views share one signature, so the switch just picks a function and the
            // call below is written once. A new variant needs its own case here, as the default
            // fails the check.
            LifShadowCoreView view = nullptr;
            switch (variant) {
               case LS::LifShadowCommandVariant::showPort:
                  view = &showLabelSharingLifPortShadowTextJericho2;
                  break;
               case LS::LifShadowCommandVariant::showSubInterface:
                  view = &showLabelSharingLifSubIntfShadowTextJericho2;
                  break;
               case LS::LifShadowCommandVariant::showVlanInterface:
                  view = &showLabelSharingLifSviShadowTextJericho2;
                  break;
               default:
                  VORN_CHECK(false, std::string("Unhandled variant ") + LS::stringValue(variant));
            }
            view(cliHelper, printer, fap, fapName, core, intfs, data);
            legendShown = true;
         }
      }
   }
}

void showLabelSharingLifShadowTextJericho(const CliHelper& cliHelper, porlet::Printer& printer,
                                          Velk::FapId fapId, const Pindle::String& fapName,
                                          const std::vector<TcamSharingRequest>& requests) {
   printer.addFrills("%s, FapId %u\n", fapName.c_str(), unsigned{fapId});
   printer.addFrills(
       " IntfName      Fap    L3  Outer  Inner   Vlan  Lif   Lif                Raw  VSI   V4   "
       "V6  Qos  Pbr  Macl  PolicerA  L2PF PolicerB sFlow\n");
   printer.addFrills(
       "                Id Flood    Tag    Tag Domain Bank Index                                  "
       "                                         \n");
   // The interface-name order of SortIndicesByIntf, each name's order worked
   // out once rather than at every comparison: the same stable order.
   std::vector<std::pair<Zonet::IntfNameOrder, std::uint32_t>> order;
   order.reserve(requests.size());
   for (std::uint32_t i = 0; i < requests.size(); ++i)
      order.emplace_back(Zonet::intfNameOrder(requests[i].intfId), i);
   // Compares the name order alone, so requests with equal names keep the sequence they had in the
   // list; comparing whole pairs is not needed for that, since the sort is stable.
   std::stable_sort(order.begin(), order.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
   LS::InLifCoreReads reads = LS::inLifCoreReads(cliHelper, fapId, 0);
   std::vector<Zonet::IntfId> ids;
   ids.reserve(order.size());
   // Filled in sorted order, not list order. If request 1 sorts before request 0, ids holds the
   // interface of request 1 first, which matches the order of the reads below.
   for (const auto& [name, i] : order) ids.push_back(requests[i].intfId);
   // The requests of one FAP's list are all on that FAP.
   LS::InLifReadAhead readAhead(cliHelper, ids, fapId, reads);
   for (std::size_t k = 0; k < order.size(); ++k) {
      // Two positions are in play: k counts rows in sorted order and is what readAhead expects,
      // while i is the place in requests. Swapping them would read ahead for the wrong interface.
      const std::uint32_t i = order[k].second;
      readAhead(k);
      const LS::InLifEntry entry = LS::readInLifEntry(cliHelper, requests[i], 0, reads);
      LS::showInLifEntryText(printer, entry, cliHelper.inLifParser());
   }
}

}  // namespace Hardware::VelkTunnel

namespace Hardware::VelkTunnel::LabelSharing {

// A row can end at three points: after the VLAN domain if the entry was not found, after the LIF
// index if it is of neither known kind, or after the parsed fields. The newline is added in each
// case.
void showInLifEntryText(porlet::Printer& printer, const InLifEntry& entry,
                        const InLifParser& parser) {
   // The row is built whole, with the bytes of the request, response and LIF
   // cells' formats, and written as one frill: the table runs to thousands of rows.
   BlockLine row;
   row.literal(' ').left(entry.request.intfId.shortNameText().view(), 13).literal("  ");
   row.number(entry.request.fapId, 2).literal("  ").number(entry.request.l3FloodPortVlanId, 4);
   row.literal(' ');
   // A failed response puts question marks where its numbers would stand, so a failure cannot be
   // mistaken for a tag of 0.
   if (entry.dot1qEncapResponse.success) {
      row.literal(' ').number(entry.dot1qEncapResponse.outerVlanTag, 5);
      row.literal(' ').number(entry.dot1qEncapResponse.innerVlanTag, 6);
   } else {
      row.literal("        ?        ?");
   }
   if (entry.vlanDomainResponse.success) {
      row.literal(' ').number(entry.vlanDomainResponse.vlanDomain, 6);
   } else {
      row.literal("          ?");
   }
   if (entry.foundInIsem) {
      row.literal(' ').number(entry.lifIndex.bank().value, 4);
      row.literal(' ').number(entry.lifIndex.index(), 5);
      // The kind decides which member of the entry holds the raw data and VSI; lifCells then
      // writes the same columns for both.
      if (entry.isAcP2pToAc) {
         lifCells(row, entry.acP2pToAcEntry, entry.acP2pToAcEntry.p2pVsi(), parser,
                  entry.inLifData);
      } else if (entry.isAcMp) {
         lifCells(row, entry.acMpEntry, entry.acMpEntry.vsi(), parser, entry.inLifData);
      }
   }
   row.literal('\n');
   // The printer is handed the row just once, after the newline is in place, so no partial row
   // reaches it.
   addLines(printer, row);
}

}  // namespace Hardware::VelkTunnel::LabelSharing
