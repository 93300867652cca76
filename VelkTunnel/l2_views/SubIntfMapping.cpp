// The sub-interface mapping view: for every operational sub-interface with
// flexible encapsulation, in interface-name order, one row per physical port
// that carries it (the parent port, or each member of a parent port-channel).
// Text and JSON come from one printer call sequence.
#include "VelkTunnel/l2_views/SubIntfMapping.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/l2_views/SubIntfPorts.h"
#include "VelkTunnel/l2_views/SubIntfReads.h"

namespace Hardware::VelkTunnel {

namespace {

using VelkTunnelLib::SubIntfPrintInfo;

// Null is an expected argument: a missing configuration is traced as "none", not dereferenced.
std::string configText(const Interface::SubIntfConfig::PtrConst& c) {
   if (!c) return "none";
   return "SubIntfConfig(intfId=" + c->intfId().stringValue() +
          ", flexEncap=" + (c->flexEncap() ? "set" : "none") + ")";
}

// Operational status and forwarding model go to the trace as their enumeration numbers, so a
// reader of the trace must map them back to names.
std::string statusText(const Interface::SubIntfStatus::PtrConst& s) {
   if (!s) return "none";
   return "SubIntfStatus(intfId=" + s->intfId().stringValue() +
          ", operStatus=" + std::to_string(s->operStatus()) +
          ", forwardingModel=" + std::to_string(s->forwardingModel()) + ")";
}

// Null here means that the parent is not a port-channel with a status, which is the ordinary case
// for a sub-interface of a physical port.
std::string lagText(const Interface::EthLagIntfStatus::PtrConst& s) {
   if (!s) return "none";
   return "EthLagIntfStatus(intfId=" + s->intfId().stringValue() +
          ", members=" + std::to_string(s->member().size()) + ")";
}

// The layout follows the requested view, while subIntfEntryPrintHelper chooses its row format from
// the record's kind. The widths of the two must therefore be changed together, or the titles no
// longer stand over their columns.
void header(porlet::Printer& p, VelkTunnelLib::L2OrL3Enum l2OrL3) {
   switch (l2OrL3) {
      case VelkTunnelLib::l2AndL3_:
         p.addFrills("%23s %17s %3s %9s %10s %8s %6s %10s %9s %10s\n", "SubIntfName", "FapPort",
                     "Fap", "FapPortId", "VlanDomain", "LifIndex", "VSI", "OutAcIndex", "OutAcTag",
                     "EveProfile");
         // The rule is as long as a row: the ten widths add up to 105, and nine separating blanks
         // make 114.
         p.addFrills("%s\n", std::string(114, '=').c_str());
         break;
      case VelkTunnelLib::l2Only_:
         p.addFrills("%23s %17s %3s %9s %10s %8s %6s %10s %10s %9s %10s\n", "SubIntfName",
                     "FapPort", "Fap", "FapPortId", "VlanDomain", "LifIndex", "VSI", "GlemIndex",
                     "OutAcIndex", "Encap", "EveProfile");
         // Eleven widths add up to 115, and ten blanks make 125.
         p.addFrills("%s\n", std::string(125, '=').c_str());
         break;
      case VelkTunnelLib::l3Only_:
         p.addFrills(
             "%s",
             "* IntfName (Subinterface Name), Port (Physical Port), VD (VLAN Domain),\n"
             "swLIF (Software LIF Index), OutAc (Local OutLIF), Encap (Encap VLAN Tag(s)),\n"
             "QoS (QoS Profile), Prop (Propagation Profile), PPointer (Protection "
             "Pointer)\n\n");
         // FAP and FAP port share one titled column, so "Fap," gets a line of its own above
         // "FapPortId". The row's "%4d, %2d %6d" and the title's "%9s %5s" both take 15
         // characters, which keeps the later columns aligned.
         p.addFrills("%36s\n", "Fap,");
         p.addFrills("%18s %12s %9s %5s %5s %4s %5s %9s %10s %3s %4s %8s\n", "IntfName", "Port",
                     "FapPortId", "VD", "swLif", "VSI", "OutAc", "Encap", "EveProfile", "Qos",
                     "Prop", "PPointer");
         // Twelve title widths add up to 92, and eleven blanks make 103; the row format comes to
         // the same length with its comma.
         p.addFrills("%s\n", std::string(103, '=').c_str());
         break;
   }
}

// What one row reads keyed by the sub-interface's id: its configuration,
// status and switching configuration, each null when absent.
struct Keyed {
   Zonet::IntfId id;
   // This and status point at the smart pointer stored in the directory's collection, so absence
   // has two levels: no entry, or an entry holding null. Keyed owns neither, and the collections
   // must keep their entries while the rows are in use.
   const Interface::SubIntfConfig::PtrConst* config = nullptr;
   const Interface::SubIntfStatus::PtrConst* status = nullptr;
   const Bridging::SwitchIntfConfig* sw = nullptr;
   // Left at its default, this says that nothing was read beforehand, and the gatherer then makes
   // the reads itself.
   SubIntfReads reads;
};

// Gives the address of the collection's own element, without copying it; a missing directory and a
// missing entry both give null.
const Interface::SubIntfStatus::PtrConst* statusOf(const CliHelper& self, const Zonet::IntfId& id) {
   const auto& dir = self.subIntfStatusDir();
   return dir ? dir->intfStatus().get(id) : nullptr;
}

// The result belongs to the bridging configuration; null stands for no bridging configuration as
// well as for no entry in it.
const Bridging::SwitchIntfConfig* switchingOf(const CliHelper& self, const Zonet::IntfId& id) {
   const auto& config = self.bridgingConfig();
   return config ? config->switchIntfConfig(id) : nullptr;
}

// subIntfEntry from what the row reads by key.
void printEntry(const CliHelper& self, const Keyed& k, porlet::Printer* printer,
                VelkTunnelLib::L2OrL3Enum l2OrL3) {
   const Zonet::IntfId& intfId = k.id;
   // Both levels of absence collapse into one null pointer here, so a single test below covers
   // them; the status is treated the same way.
   const Interface::SubIntfConfig::PtrConst config =
       k.config ? *k.config : Interface::SubIntfConfig::PtrConst();
   const char* fn = "subIntfEntry";
   VELK_TRACE(8, fn << ": intfId: " << intfId);
   if (!printer) return;
   VELK_TRACE(7, fn << ": subIntfConfig: " << configText(config));
   // The view lists flexible encapsulation only, so other sub-interfaces leave without a row and
   // before any port is examined.
   if (!config || !config->flexEncap()) {
      VELK_TRACE(9, fn << " no config or encap");
      return;
   }
   const Interface::SubIntfStatus::PtrConst status =
       k.status ? *k.status : Interface::SubIntfStatus::PtrConst();
   VELK_TRACE(7, fn << ": intfStatus: " << statusText(status));
   if (!status) return;
   VELK_TRACE(7, fn << " intfOperStatus: " << status->operStatus());
   // A sub-interface that is not operationally up gets no row, even when its configuration is
   // complete.
   if (status->operStatus() != Interface::intfOperUp) return;

   const Zonet::IntfId parent = Zonet::parentIntfIdIfSubIntf(intfId);
   // A non-null result means that the parent is a port-channel, and this alone decides between one
   // row for the parent and one row for each member.
   const Interface::EthLagIntfStatus::PtrConst lagStatus =
       self.ethLagIntfStatusDir() ? self.ethLagIntfStatusDir()->intfStatus(parent) : nullptr;
   // A sub-interface without switching configuration has no native VLAN: 0.
   const std::uint16_t vsi = k.sw ? k.sw->nativeVlan : 0;
   VELK_TRACE(7, fn << ": lagStatus: " << lagText(lagStatus));

   porlet::StringAttrInfo name("subIntfName", printer->format());
   name.setValue("", 0);
   if (!lagStatus) {
      const SubIntfPrintInfo::Ptr info =
          subIntfEntryWithReads(self, parent, intfId, config, status, vsi, l2OrL3, k.reads);
      // The record is gathered before any dictionary is opened, so a port without one leaves no
      // empty entry in the output.
      if (!info) return;
      name.setValue(info->subIntfName());
      printer->startDictEntry(name);
      printer->startDict("parentInterfaces");
      subIntfEntryPrintHelper(info, printer, name);
      printer->endDict();
      printer->endDictEntry();
      return;
   }
   // Opening waits for the first member that yields a record. With three members of which the
   // first yields none, the second opens the entry and prints the name, the third prints a blank
   // name cell, and the entry is closed once at the end.
   bool opened = false;
   for (const auto& [member, memberStatus] : lagStatus->member()) {
      // The member takes the parent's place as the port. The reads made beforehand carry no GLEM
      // value for a port-channel, because it depends on the FAP of each member.
      const SubIntfPrintInfo::Ptr info =
          subIntfEntryWithReads(self, member, intfId, config, status, vsi, l2OrL3, k.reads);
      if (!info) continue;
      if (!opened) {
         name.setValue(info->subIntfName());
         printer->startDictEntry(name);
         printer->startDict("parentInterfaces");
         opened = true;
      } else {
         // Later rows of the group show a blank name cell; the surrounding dictionary entry was
         // already opened with the real name.
         name.setValue(" ", 1);
      }
      subIntfEntryPrintHelper(info, printer, name);
   }
   // Closes just what was opened: if no member gave a record, ending the dictionaries here would
   // unbalance the printer.
   if (opened) {
      printer->endDict();
      printer->endDictEntry();
   }
}

}  // namespace

// Fills the attributes common to the three kinds first, then lets the kind add its own and choose
// the format. The number after each format is the count of attributes that follow it and must
// change with the list.
void subIntfEntryPrintHelper(const SubIntfPrintInfo::Ptr& info, porlet::Printer* printer,
                             const porlet::StringAttrInfo& subIntfName) {
   if (!info || !printer) return;
   const Agent::OutputFormat f = printer->format();
   porlet::StringAttrInfo fapPort("fapPort", f);
   fapPort.setValue(info->fapPort());
   porlet::Attr32Info fap("fap", f);
   fap.setValue(info->fap());
   porlet::Attr32Info fapPortId("fapPortId", f);
   fapPortId.setValue(info->fapPortId());
   porlet::Attr32Info vlanDomain("vlanDomain", f);
   vlanDomain.setValue(info->vlanDomain());
   porlet::Attr32Info lifIndex("lifIndex", f);
   lifIndex.setValue(info->lifIndex());
   porlet::Attr32Info lifEntryVsi("lifEntryVsi", f);
   lifEntryVsi.setValue(info->lifEntryVsi());
   porlet::Attr32Info outAcIndex("outAcIndex", f);
   outAcIndex.setValue(info->outAcIndex());
   porlet::Attr32Info eveProfile("eveProfile", f);
   eveProfile.setValue(info->eveProfile());

   // Each case opens an entry keyed by the port inside the caller's "parentInterfaces" dictionary
   // and closes it after the row, so the caller must have that dictionary open.
   switch (info->kind()) {
      case SubIntfPrintInfo::l2l3_: {
         porlet::StringAttrInfo outAcTag("outAcTag", f);
         outAcTag.setValue(info->outAcTag());
         printer->startDictEntry(fapPort);
         printer->addAttributes("%23s %17s %3d %9d %10d %8d %6d %10d %9s %10d\n", 10, subIntfName,
                                fapPort, fap, fapPortId, vlanDomain, lifIndex, lifEntryVsi,
                                outAcIndex, outAcTag, eveProfile);
         printer->endDictEntry();
         break;
      }
      case SubIntfPrintInfo::l2_: {
         const auto l2 = Pindle::dynamicCast<const VelkTunnelLib::L2SubIntfPrintInfo>(info);
         // The cast is tested before startDictEntry, so a record whose class does not fit its kind
         // prints nothing and leaves the nesting intact.
         if (!l2) return;
         porlet::StringAttrInfo encapVlanTag("encapVlanTag", f);
         // The same record field appears as "outAcTag" in the combined view and as "encapVlanTag"
         // in the two others.
         encapVlanTag.setValue(info->outAcTag());
         porlet::Attr32Info glemIndex("glemIndex", f);
         glemIndex.setValue(l2->glemIndex());
         printer->startDictEntry(fapPort);
         printer->addAttributes("%23s %17s %3d %9d %10d %8d %6d %10d %10d %9s %10d\n", 11,
                                subIntfName, fapPort, fap, fapPortId, vlanDomain, lifIndex,
                                lifEntryVsi, glemIndex, outAcIndex, encapVlanTag, eveProfile);
         printer->endDictEntry();
         break;
      }
      case SubIntfPrintInfo::l3_: {
         const auto l3 = Pindle::dynamicCast<const VelkTunnelLib::L3SubIntfPrintInfo>(info);
         if (!l3) return;
         porlet::StringAttrInfo encapVlanTag("encapVlanTag", f);
         encapVlanTag.setValue(info->outAcTag());
         porlet::Attr32Info qosProfile("qosProfile", f);
         qosProfile.setValue(l3->qosProfile());
         porlet::Attr32Info propagationProfile("propagationProfile", f);
         propagationProfile.setValue(l3->propagationProfile());
         porlet::StringAttrInfo protectionPointer("protectionPointer", f);
         protectionPointer.setValue(l3->protectionPointer());
         printer->startDictEntry(fapPort);
         // The comma belongs to the format: FAP 3 and FAP port 7 print as "   3,  7" under the
         // shared title.
         printer->addAttributes("%18s %12s %4d, %2d %6d %5d %4d %5d %9s %10d %3d %4d %8s\n", 13,
                                subIntfName, fapPort, fap, fapPortId, vlanDomain, lifIndex,
                                lifEntryVsi, outAcIndex, encapVlanTag, eveProfile, qosProfile,
                                propagationProfile, protectionPointer);
         printer->endDictEntry();
         break;
      }
   }
}

// Everything is printed inside the callback, with start and end enclosing the output and the rows
// nested in "subInterfaces".
void CliHelper::subIntfMapping(VelkTunnelLib::L2OrL3Enum l2OrL3, Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "subIntfMapping"
                     << " output format :" << Agent::stringValue(outputFormat));
   printInterruptible(outputFileDescriptor_, outputFormat, [&](PrinterOutput& out) {
      porlet::Printer& p = out.printer();
      p.start();
      header(p, l2OrL3);
      p.addFrills("\n");
      p.startDict("subInterfaces");
      // Must come before subIntf, which looks values up with glemTableGet while it prepares the
      // rows.
      populateGlemTables();
      subIntf(&p, l2OrL3);
      p.addFrills("\n");
      p.endDict();
      p.end();
   });
}

// Works in three phases: collect and sort the ids, make the keyed reads pass by pass, then print.
// Without a configuration directory the list stays empty and no row is printed.
void CliHelper::subIntf(porlet::Printer* printer, VelkTunnelLib::L2OrL3Enum l2OrL3) const {
   VELK_TRACE(8, "subIntf");
   // Each id with the configuration the walk finds it with, so that a row
   // does not look it up again, and its place in the name order, taken once
   // instead of at every comparison of the sort.
   struct Listed {
      Zonet::IntfNameOrder order;
      Zonet::IntfId id;
      const Interface::SubIntfConfig::PtrConst* config;
   };
   std::vector<Listed> ids;
   if (subIntfConfigDir_) {
      ids.reserve(subIntfConfigDir_->intfConfig().size());
      for (const auto& [id, config] : subIntfConfigDir_->intfConfig()) {
         VELK_TRACE(7, "subIntf"
                           << " pushing_back: " << id);
         // Stores the address of the collection's element, so the collection must not change until
         // the last row is printed.
         ids.push_back({Zonet::intfNameOrder(id), id, &config});
      }
   }
   std::sort(ids.begin(), ids.end(),
             [](const Listed& a, const Listed& b) { return a.order < b.order; });
   // The other keyed reads in passes of their own: they do not wait for
   // each other as they would between the rows' printing.
   std::vector<Keyed> rows(ids.size());
   for (std::size_t i = 0; i < ids.size(); ++i) {
      rows[i].id = ids[i].id;
      rows[i].config = ids[i].config;
   }
   // Row i keeps its place through all passes, so the reads need no second matching by id and the
   // name order survives to the printing.
   for (Keyed& k : rows) k.status = statusOf(*this, k.id);
   for (Keyed& k : rows) k.sw = switchingOf(*this, k.id);
   for (Keyed& k : rows) {
      // Set even when the lookup finds nothing: a null globalOutlif then means known to be absent,
      // and the gatherer does not look again.
      k.reads.read = true;
      k.reads.globalOutlif = subIntfGlobalOutlif(*this, k.id);
   }
   // The GLEM value on the parent port's FAP, for the sub-interfaces that
   // take the bridged path there; a port-channel's members read their own.
   for (Keyed& k : rows) {
      // Without a global out-LIF there is no key for the table, and a missing status or the routed
      // forwarding model needs no GLEM value.
      if (!k.reads.globalOutlif || !k.status || !*k.status ||
          (*k.status)->forwardingModel() == Interface::intfForwardingModelRouted)
         continue;
      const Zonet::IntfId parent = Zonet::parentIntfIdIfSubIntf(k.id);
      if (ethLagIntfStatusDir_ && ethLagIntfStatusDir_->intfStatus().get(parent)) continue;
      const Velk::PortMap portMap = intfPortMap(velkSystemStatus_, parent);
      // An invalid port map names no usable FAP, so the value is left unread.
      if (portMap.isInvalid()) continue;
      // The port is recorded with the value because the value holds for that port's FAP only.
      k.reads.glemPort = parent;
      k.reads.glem = glemTableGet(Velk::FapGlobalOutlif{*k.reads.globalOutlif, portMap.fapId});
   }
   for (const Keyed& k : rows) printEntry(*this, k, printer, l2OrL3);
}

// Prints a single sub-interface through the same path as the full view. It does not fill the GLEM
// tables, and it leaves the reads unmade, so the gatherer performs them.
void CliHelper::subIntfEntry(Zonet::IntfId intfId, porlet::Printer* printer,
                             VelkTunnelLib::L2OrL3Enum l2OrL3) const {
   Keyed k;
   k.id = intfId;
   k.config = subIntfConfigDir_ ? subIntfConfigDir_->intfConfig().get(intfId) : nullptr;
   k.status = statusOf(*this, intfId);
   k.sw = switchingOf(*this, intfId);
   printEntry(*this, k, printer, l2OrL3);
}

}  // namespace Hardware::VelkTunnel
