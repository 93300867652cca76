// The EVPN-MPLS encapsulation view: per FAP, VLAN and interface, how the
// attachment circuits of the EVPN VLANs are programmed, a port-channel once
// per FAP with the count of its members programmed and configured there.
// Text and JSON come from one printer call sequence.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <tuple>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/IntfVlanDomain.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/l2_views/EvpnMplsEncapReads.h"
#include "VelkTunnel/l2_views/EvpnMplsEncapRows.h"

namespace Hardware::VelkTunnel {

namespace {

const char legend[] =
    "For a port-channel, the numbers in the parentheses separated by a colon\n"
    "represent the count of active members and configured members on the FAP\n"
    "respectively. '*' at the beginning of the line indicates the\n"
    "port-channel has inactive members.\n\n";

const char headerFormat[] = "%-7s %-15s %-15s %-9s %-9s %-9s %-10s %-9s\n";

// One interface's entry on one FAP in one VLAN, with the port-channel
// member counts of that FAP. Listed by FAP, VLAN, then interface by its id's
// value. An interface's short name names it alone, so counting by the
// interface is counting by its short name; and a (VLAN, interface) pair is
// met once, so the slots of one are made together.
using SlotKey = std::tuple<std::uint8_t, std::uint16_t, Zonet::IntfId>;
struct Slot {
   SlotKey key;
   EvpnMplsEncapEntry entry;
   bool shown = false;
   std::uint32_t programmed = 0;
   std::uint32_t configured = 0;
};
using Slots = std::vector<Slot>;

bool shownKind(const Zonet::IntfId& i) {
   return Zonet::EthIntfId::isEthIntfId(i) || Zonet::PortChannelIntfId::isPortChannelIntfId(i) ||
          Zonet::CpuIntfId::isCpuIntfId(i) || Zonet::FecIdIntfId::isFecIdIntfId(i) ||
          Zonet::EthIntfId::isSwitch(i);
}

// A slot's place in the listing, sorted without moving the slots.
struct Place {
   std::uint32_t fapVlan;
   std::uint64_t intf;
   std::uint32_t slot;
   friend constexpr auto operator<=>(const Place&, const Place&) noexcept = default;
};

// The shown slots in listing order.
std::vector<Place> listing(const Slots& slots) {
   std::vector<Place> places;
   places.reserve(slots.size());
   for (std::uint32_t i = 0; i < slots.size(); ++i) {
      const auto& [fap, vlan, intf] = slots[i].key;
      if (slots[i].shown) places.push_back({std::uint32_t{fap} << 16 | vlan, intf.value(), i});
   }
   std::sort(places.begin(), places.end());
   return places;
}

void gather(const CliHelper& cli, Slots& slots) {
   const auto& evpn = cli.evpnStatus();
   const auto& bridging = cli.bridgingConfig();
   if (!evpn || !bridging) return;
   const auto& subIntfs = cli.subIntfConfigDir();
   const auto& lags = cli.ethLagIntfStatusDir();
   const auto& status = cli.velkSystemStatus();
   const auto& vlanDomains = cli.vlanDomainStatus();
   const EvpnMplsEncapReads reads(cli);

   for (const auto& [vlanId, dot1q] : evpn->vlanToDot1q()) {
      const Bridging::VlanConfig::PtrConst config = bridging->vlanConfig(vlanId);
      if (!config) continue;
      const std::uint16_t vlan = vlanId.value();
      for (const auto& [intf, port] : config->intf()) {
         if (!shownKind(intf)) continue;
         const Zonet::IntfId parent = Zonet::parentIntfIdIfSubIntf(intf);
         Bridging::VlanIdOrNone subVlan;
         if (Zonet::SubIntfId::isSubIntfId(intf)) {
            const Interface::SubIntfConfig::PtrConst sub =
                subIntfs ? subIntfs->intfConfig(intf) : nullptr;
            if (!sub) continue;
            subVlan = sub->vlanId();
         }
         const Pindle::String shortName = intf.shortName();
         const Interface::EthLagIntfStatus::PtrConst lag =
             lags ? lags->intfStatus(parent) : nullptr;
         std::uint32_t vlanDomain = 0;
         TolmAccel::FapId fap;
         if (!lag) {
            // The entry's own port lookup answers for the row's FAP too.
            VELK_TRACE(8, "evpnMplsEncapEntryForIntf");
            if (!vlanDomainAndFapIdForIntf(intf, status, vlanDomains, vlanDomain, fap)) continue;
            EvpnMplsEncapEntry e =
                evpnMplsEncapEntryOnPort(reads, vlanId, intf, subVlan, shortName, vlanDomain, fap);
            if (!e) continue;
            slots.push_back({SlotKey(fap.value(), vlan, intf), std::move(e), true});
            continue;
         }
         const std::size_t first = slots.size();
         for (const auto& [memberKey, member] : lag->member()) {
            if (!member) continue;
            const Zonet::IntfId m = member->intfId();
            if (!vlanDomainAndFapIdForIntf(m, status, vlanDomains, vlanDomain, fap)) continue;
            VELK_TRACE(8, "evpnMplsEncapEntryForIntf");
            EvpnMplsEncapEntry e =
                evpnMplsEncapEntryOnPort(reads, vlanId, m, subVlan, shortName, vlanDomain, fap);
            const auto mine = slots.begin() + static_cast<std::ptrdiff_t>(first);
            auto found = std::find_if(mine, slots.end(), [&](const Slot& o) {
               return std::get<0>(o.key) == fap.value();
            });
            if (found == slots.end())
               found = slots.insert(slots.end(), {SlotKey(fap.value(), vlan, intf), {}});
            Slot& slot = *found;
            if (e) {
               // A later member on the same FAP stands for the port-channel.
               slot.entry = std::move(e);
               slot.shown = true;
               ++slot.programmed;
            }
            ++slot.configured;
         }
      }
   }
}

// A text cell left-justified in width columns (longer text whole).
char* cell(char* at, std::string_view text, std::size_t width) {
   at = std::copy(text.begin(), text.end(), at);
   for (std::size_t n = text.size(); n < width; ++n) *at++ = ' ';
   return at;
}
char* decimal(char* at, std::uint32_t v) {
   return std::to_chars(at, at + 10, v).ptr;
}
char* decimalCell(char* at, std::uint32_t v, std::size_t width) {
   char digits[10];
   return cell(at, std::string_view(digits, static_cast<std::size_t>(decimal(digits, v) - digits)),
               width);
}

}  // namespace

void CliHelper::evpnMplsEncap(Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "evpnMplsEncap"
                     << " output format :" << Agent::stringValue(outputFormat));
   printInterruptible(outputFileDescriptor_, outputFormat, [&](PrinterOutput& out) {
      porlet::Printer& p = out.printer();
      try {
         p.start();
         p.startDict("faps");
         evpnMplsEncapInfo(&p);
         p.endDict();
         p.end();
      } catch (const porlet::SigIntException&) {
         throw;
      } catch (...) {
         // A range error mid-way: no half document stays behind.
         out.discard();
         throw;
      }
   });
}

void CliHelper::evpnMplsEncapInfo(porlet::Printer* printer) const {
   VELK_TRACE(8, "evpnMplsEncapInfo");
   if (!printer) return;
   // Without the shadows a failed doInit leaves nothing is programmed, even
   // where Jericho2 would fall back to the default ESEM payload.
   if (!semShadow_ || !lifShadow_) return;
   char header[128];
   std::snprintf(header, sizeof header, headerFormat, "VLAN", "Intf", "VlanDomain", "LifBank",
                 "LifIndex", "VlanTag", "TunnelId", "EsiLabel");
   const bool jericho2 = oldestFap() == Velk::fapTypeJericho2;
   const EvpnMplsDualHomeTable dualHome =
       jericho2 ? evpnMplsDualHomeTable(semShadow_) : EvpnMplsDualHomeTable();

   Slots slots;
   gather(*this, slots);
   // The FAPs where no member is programmed give no row.
   const std::vector<Place> places = listing(slots);
   if (places.empty()) return;

   const Agent::OutputFormat f = printer->format();
   printer->addFrills("%s", legend);
   porlet::Attr32Info vlanAttr("vlan", f);
   porlet::StringAttrInfo intfAttr("intf", f);
   std::vector<EvpnMplsEncapEntry> rows;
   // The FAP's and VLAN's entries stay open until a slot of another comes.
   bool fapOpen = false, vlanOpen = false;
   std::uint8_t openFap = 0;
   std::uint16_t openVlan = 0;
   const auto closeVlan = [&] {
      printer->endDict();
      printer->endDictEntry();
      vlanOpen = false;
   };
   const auto closeFap = [&] {
      closeVlan();
      printer->addFrills("\n");
      printer->endDict();
      printer->endDictEntry();
      fapOpen = false;
   };
   for (const Place& place : places) {
      const Slot& slot = slots[place.slot];
      const auto& [fap, vlan, intf] = slot.key;
      if (fapOpen && fap != openFap) closeFap();
      if (!fapOpen) {
         porlet::StringAttrInfo fapName("fapName", f);
         if (velkSystemStatus_) {
            const auto& names = velkSystemStatus_->fap();
            if (const auto found = names.find(fap); found != names.end())
               fapName.setValue(found->second);
         }
         // Two FAPs without a name would share the JSON key "": key them by number.
         if (fapName.value().empty() && printer->isJson()) {
            porlet::Attr32Info fapNumber("fapName", f);
            fapNumber.setValue(fap);
            printer->startDictEntry(fapNumber);
         } else {
            printer->startDictEntry(fapName);
         }
         printer->addFrills("%s:\n", fapName.value().c_str());
         printer->addFrills("%s", header);
         printer->startDict("vlans");
         fapOpen = true;
         openFap = fap;
      }
      if (vlanOpen && vlan != openVlan) closeVlan();
      if (!vlanOpen) {
         vlanAttr.setValue(vlan);
         printer->startDictEntry(vlanAttr);
         printer->startDict("interfaces");
         vlanOpen = true;
         openVlan = vlan;
      }
      const EvpnMplsEncapEntry& entry = slot.entry;
      // The full name of the entry's short name, which is the interface's.
      if (printer->isJson()) intfAttr.setValue(intf.stringValue());
      printer->startDictEntry(intfAttr);
      printer->startList("intfEntries");
      const bool expands = (entry.globInLif != 0 && dualHome.contains(entry.globInLif)) ||
                           (entry.hwTunnelId & 0x80u);
      if (expands) {
         evpnMplsEncapRows(entry, dualHome, rows);
         for (const EvpnMplsEncapEntry& row : rows)
            evpnMplsEncapEntryPrintHelper(printer, row, slot.programmed, slot.configured);
      } else {
         evpnMplsEncapEntryPrintHelper(printer, entry, slot.programmed, slot.configured);
      }
      printer->endList();
      printer->endDictEntry();
   }
   closeFap();
}

void CliHelper::evpnMplsEncapEntryPrintHelper(porlet::Printer* printer,
                                              const EvpnMplsEncapEntry& entry,
                                              std::uint32_t programmed,
                                              std::uint32_t configured) const {
   if (!printer) return;
   const bool po = std::string_view(entry.intfShortName).starts_with("Po");
   const bool jericho2 = oldestFap() == Velk::fapTypeJericho2;
   printer->startListEntry();
   if (printer->isText()) {
      // The row's cells in place, written as one frill: "%-7s %-16s", then
      // "%-15d %-9d %-10d" (or "-" cells on Jericho2), "%-10d" or "-", and
      // "%-10d %-9d" or "-" cells, as the JSON attributes' formats give them.
      char row[256];
      char* at = row;
      *at++ = programmed == configured ? ' ' : '*';
      at = decimal(at, entry.vlanId);
      for (; at < row + 7; ++at) *at = ' ';
      *at++ = ' ';
      char* const intfStart = at;
      at = std::copy_n(entry.intfShortName.data(),
                       std::min<std::size_t>(entry.intfShortName.size(), 64), at);
      if (po) {
         at = std::copy_n(" (", 2, at);
         at = decimal(at, programmed);
         *at++ = ':';
         at = decimal(at, configured);
         *at++ = ')';
      }
      for (; at < intfStart + 16; ++at) *at = ' ';
      if (jericho2) {
         at = cell(at, "-", 15);
         *at++ = ' ';
         at = cell(at, "-", 9);
         *at++ = ' ';
         at = cell(at, "-", 10);
      } else {
         at = decimalCell(at, entry.vlanDomain, 15);
         *at++ = ' ';
         at = decimalCell(at, entry.lifBank, 9);
         *at++ = ' ';
         at = decimalCell(at, entry.lifIndex, 10);
      }
      at = entry.vlanTag != 0 ? decimalCell(at, entry.vlanTag, 10) : cell(at, "-", 10);
      if (entry.esiLabel != 0) {
         at = decimalCell(at, entry.hwTunnelId, 10);
         *at++ = ' ';
         at = decimalCell(at, entry.esiLabel, 9);
      } else {
         at = cell(at, "-", 11);
         at = cell(at, "-", 9);
      }
      *at++ = '\n';
      *at = '\0';
      printer->addFrills("%s", row);
      printer->endListEntry();
      return;
   }
   const Agent::OutputFormat f = printer->format();
   if (po) {
      porlet::Attr32Info numProgrammed("numProgrammedMembers", f);
      numProgrammed.setValue(programmed);
      porlet::Attr32Info numConfigured("numConfiguredMembers", f);
      numConfigured.setValue(configured);
      printer->addAttributes("", numProgrammed, numConfigured);
   }
   if (!jericho2) {
      porlet::Attr32Info vlanDomain("vlanDomain", f);
      vlanDomain.setValue(entry.vlanDomain);
      porlet::Attr32Info lifBank("lifBank", f);
      lifBank.setValue(entry.lifBank);
      porlet::Attr32Info lifIndex("lifIndex", f);
      lifIndex.setValue(entry.lifIndex);
      printer->addAttributes("%-15d %-9d %-10d", vlanDomain, lifBank, lifIndex);
   }
   if (entry.vlanTag != 0) {
      porlet::Attr32Info vlanTag("vlanTag", f);
      vlanTag.setValue(entry.vlanTag);
      printer->addAttributes("%-10d", vlanTag);
   }
   if (entry.esiLabel != 0) {
      porlet::Attr32Info tunnelId("tunnelId", f);
      tunnelId.setValue(entry.hwTunnelId);
      porlet::Attr32Info esiLabel("esiLabel", f);
      esiLabel.setValue(entry.esiLabel);
      printer->addAttributes("%-10d %-9d", tunnelId, esiLabel);
   }
   printer->endListEntry();
}

}  // namespace Hardware::VelkTunnel
