// The EVPN-MPLS encapsulation view: per FAP, VLAN and interface, how the
// attachment circuits of the EVPN VLANs are programmed, a port-channel once
// per FAP with the count of its members programmed and configured there.
// Text and JSON come from one printer call sequence.
#include <cstdio>
#include <map>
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

// FAP, VLAN, then interface by its id's value.
using Entries =
    std::map<std::uint8_t, std::map<std::uint16_t, std::map<Zonet::IntfId, EvpnMplsEncapEntry>>>;

// The port-channel members of one (FAP, short name, VLAN).
using CountKey = std::tuple<std::uint8_t, Pindle::String, std::uint16_t>;
struct MemberCounts {
   std::uint32_t programmed = 0;
   std::uint32_t configured = 0;
};
using Counts = std::map<CountKey, MemberCounts>;

bool shownKind(const Zonet::IntfId& i) {
   return Zonet::EthIntfId::isEthIntfId(i) || Zonet::PortChannelIntfId::isPortChannelIntfId(i) ||
          Zonet::CpuIntfId::isCpuIntfId(i) || Zonet::FecIdIntfId::isFecIdIntfId(i) ||
          Zonet::EthIntfId::isSwitch(i);
}

void gather(const CliHelper& cli, Entries& entries, Counts& counts) {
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
         if (lag) {
            for (const auto& [memberKey, member] : lag->member()) {
               if (!member) continue;
               std::uint32_t vlanDomain = 0;
               TolmAccel::FapId fap;
               if (!vlanDomainAndFapIdForIntf(member->intfId(), status, vlanDomains, vlanDomain,
                                              fap))
                  continue;
               const EvpnMplsEncapEntry e =
                   evpnMplsEncapEntry(reads, vlanId, member->intfId(), subVlan, shortName);
               MemberCounts& c = counts[CountKey(fap.value(), shortName, vlan)];
               if (e) {
                  // A later member on the same FAP stands for the port-channel.
                  entries[fap.value()][vlan][intf] = e;
                  ++c.programmed;
               }
               ++c.configured;
            }
            continue;
         }
         EvpnMplsEncapEntry e = evpnMplsEncapEntry(reads, vlanId, intf, subVlan, shortName);
         if (!e) continue;
         std::uint32_t vlanDomain = 0;
         TolmAccel::FapId fap;
         if (!vlanDomainAndFapIdForIntf(intf, status, vlanDomains, vlanDomain, fap)) continue;
         entries[fap.value()][vlan][intf] = std::move(e);
      }
   }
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

   Entries entries;
   Counts counts;
   gather(*this, entries, counts);
   if (entries.empty()) return;

   const Agent::OutputFormat f = printer->format();
   printer->addFrills("%s", legend);
   std::vector<EvpnMplsEncapEntry> rows;
   for (const auto& [fap, vlans] : entries) {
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
      for (const auto& [vlan, intfs] : vlans) {
         porlet::Attr32Info vlanAttr("vlan", f);
         vlanAttr.setValue(vlan);
         printer->startDictEntry(vlanAttr);
         printer->startDict("interfaces");
         for (const auto& [intf, entry] : intfs) {
            const auto found = counts.find(CountKey(fap, entry.intfShortName, vlan));
            const MemberCounts c = found != counts.end() ? found->second : MemberCounts();
            porlet::StringAttrInfo intfAttr("intf", f);
            intfAttr.setValue(Zonet::IntfId::fromShortName(entry.intfShortName).stringValue());
            printer->startDictEntry(intfAttr);
            printer->startList("intfEntries");
            evpnMplsEncapRows(entry, dualHome, rows);
            for (const EvpnMplsEncapEntry& row : rows)
               evpnMplsEncapEntryPrintHelper(printer, row, c.programmed, c.configured);
            printer->endList();
            printer->endDictEntry();
         }
         printer->endDict();
         printer->endDictEntry();
      }
      printer->addFrills("\n");
      printer->endDict();
      printer->endDictEntry();
   }
}

void CliHelper::evpnMplsEncapEntryPrintHelper(porlet::Printer* printer,
                                              const EvpnMplsEncapEntry& entry,
                                              std::uint32_t programmed,
                                              std::uint32_t configured) const {
   if (!printer) return;
   const Agent::OutputFormat f = printer->format();
   char first[16];
   std::snprintf(first, sizeof first, programmed == configured ? " %u" : "*%u", entry.vlanId);
   printer->startListEntry();
   char intfCell[64];
   if (std::string_view(entry.intfShortName).starts_with("Po")) {
      std::snprintf(intfCell, sizeof intfCell, "%s (%u:%u)", entry.intfShortName.c_str(),
                    programmed, configured);
      porlet::Attr32Info numProgrammed("numProgrammedMembers", f);
      numProgrammed.setValue(programmed);
      porlet::Attr32Info numConfigured("numConfiguredMembers", f);
      numConfigured.setValue(configured);
      printer->addAttributes("", numProgrammed, numConfigured);
   } else {
      std::snprintf(intfCell, sizeof intfCell, "%s", entry.intfShortName.c_str());
   }
   printer->addFrills("%-7s %-16s", first, intfCell);
   if (oldestFap() == Velk::fapTypeJericho2) {
      printer->addFrills("%-15s %-9s %-10s", "-", "-", "-");
   } else {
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
   } else {
      printer->addFrills("%-10s", "-");
   }
   if (entry.esiLabel != 0) {
      porlet::Attr32Info tunnelId("tunnelId", f);
      tunnelId.setValue(entry.hwTunnelId);
      porlet::Attr32Info esiLabel("esiLabel", f);
      esiLabel.setValue(entry.esiLabel);
      printer->addAttributes("%-10d %-9d", tunnelId, esiLabel);
   } else {
      printer->addFrills("%-11s", "-");
      printer->addFrills("%-9s", "-");
   }
   printer->addFrills("\n");
   printer->endListEntry();
}

}  // namespace Hardware::VelkTunnel
