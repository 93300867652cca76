// The SRv6 endpoint detail view: per configured SID its flavours and
// behaviour, the tunnel-termination TCAM entry of its uSID block, the uSID
// exact-match entry of its node id and, where the counters can be read, its
// packets and bytes since the baseline, as text or JSON.
//
// Counters are the full 64-bit difference over the baseline (0 when the
// baseline is not below the current value): a 32-bit cell would show 2^32 + 5
// bytes as 5. Each counter map is read once per SID, so an inconsistent entry
// is reported once and reads as zero counts.
//
// The lines of a section go out in one call each: the rows are the same, and
// a view of many SIDs spends its time in the calls.
#include <cinttypes>
#include <cstdint>
#include <string>

#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Krell/CorruptionRule.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/tunnel_views/Srv6CounterEntry.h"
#include "VelkTunnel/tunnel_views/Srv6EndpointSources.h"
#include "VelkTunnel/tunnel_views/Srv6FlavorNames.h"

namespace Hardware::VelkTunnel {

namespace {

std::uint64_t above(std::uint64_t current, std::uint64_t baseline) noexcept {
   return current > baseline ? current - baseline : 0;
}

// A prefix's text into a reused attribute, without a string of its own.
void setPrefixText(porlet::StringAttrInfo& attr, const Zonet::Ip6Prefix& p) {
   char text[Zonet::Ip6AddrWithMask::maxTextLength];
   attr.setValue(text, Zonet::Ip6AddrWithMask(p.address(), p.len()).writeText(text));
}

// The attributes of one SID, reused from SID to SID.
struct DetailCells {
   porlet::StringAttrInfo sid{"sids"};
   porlet::StringAttrInfo behavior{"behavior"};
   porlet::StringAttrInfo flavors{"flavors"};  // text only
   porlet::StringAttrInfo prefix{"prefix"};
   const porlet::StringAttrInfo success{"hwState", "Success"};
   const porlet::StringAttrInfo fail{"hwState", "Fail"};
};

void printFlavors(porlet::Printer& p, Srv6::EndBehaviorFlavors flavors) {
   p.startSubmodel("flavors");
   if (p.isJson()) addSrv6FlavorsJson(p, flavors);
   p.endSubmodel();
   p.addFrills("  Flavor: %s\n", srv6FlavorText(flavors).c_str());
}

void printTcam(porlet::Printer& p, DetailCells& c, const Srv6EndpointUsidTcamEntry* t) {
   p.startSubmodel("tcamInformation");
   if (!t) {
      p.addFrills("  TCAM Details: Fail\n");
      p.addAttributesJson(c.fail);
   } else {
      setPrefixText(c.prefix, t->prefix);
      p.addAttributes(
          "  TCAM Details:\n"
          "    bank: %u index: %u\n"
          "    Prefix: %s Result: %u\n"
          "    DIP Index Type: %u InLif Profile: %u\n",
          porlet::Attr32Info("bank", t->bank), porlet::Attr32Info("index", t->index), c.prefix,
          porlet::Attr32Info("result", t->lifIndex),
          porlet::Attr32Info("dipIndexType", t->dipIndexType),
          porlet::Attr32Info("inLifProfile", t->inlifProfile));
      p.addAttributesJson(c.success);
   }
   p.endSubmodel();
}

void printIsem(porlet::Printer& p, DetailCells& c, const Srv6EndpointUsidIsemEntry* e) {
   p.startSubmodel("isemInformation");
   if (!e) {
      p.addFrills("  ISEM Details: Fail\n");
      p.addAttributesJson(c.fail);
   } else {
      p.addAttributes(
          "  ISEM Details:\n"
          "    CSID: %u Result: %u\n"
          "    InLif Profile: %u\n",
          porlet::Attr32Info("csid", e->node), porlet::Attr32Info("result", e->lifIndex),
          porlet::Attr32Info("inLifProfile", e->inlifProfile));
      p.addAttributesJson(c.success);
   }
   p.endSubmodel();
}

}  // namespace

void CliHelper::srv6EndpointDetailInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                                       porlet::Printer* printer) const {
   VELK_TRACE(7, "srv6EndpointDetailInfo");
   if (!printer || !velkSystemStatus_) return;
   const Velk::FapType fapType = oldestFap();
   if (fapType != Velk::fapTypeJericho2) return;
   Srv6EndpointMap endpoints;
   Srv6EndpointTcamMap tcam;
   Srv6EndpointIsemMap isem;
   findSrv6EndpointInfo(sid, singleSid, srv6EndpointConfig_.get(), endpoints);
   findSrv6EndpointTcamInfo(
       sid, singleSid, tcam, tcamGrantStatus_.get(), tunnelTerminationTcamShadow_.get(),
       tunnelTerminationTcamActionShadow_.get(), lifShadow_.get(), fapType, fapRevProperties_);
   findSrv6EndpointIsemInfo(sid, singleSid, isem, semTable(semShadow_, semKeyType::isemUsidEm16),
                            lifShadow_.get());
   porlet::Printer& p = *printer;
   DetailCells c;
   Srv6BlockRecords blocks(tcam);
   // The counter maps are mostly written in SID order: each read tries the
   // entry after the last one found before it looks the SID up.
   Srv6CounterHints hints;
   p.startDict("sids");
   for (const auto& [key, e] : endpoints) {
      setPrefixText(c.sid, key);
      p.startDictEntry(c.sid);
      c.behavior.setValue(e.behavior);
      if (p.isText()) {
         // The same three lines in one call.
         c.flavors.setValue(srv6FlavorText(e.flavors));
         p.addAttributes("SID: %s\n  Flavor: %s\n  Behavior: %s\n", c.sid, c.flavors, c.behavior);
      } else {
         p.addAttributes("SID: %s\n", c.sid);
         printFlavors(p, e.flavors);
         p.addAttributes("  Behavior: %s\n", c.behavior);
      }
      printTcam(p, c, blocks.find(srv6UsidBlock(key)));
      printIsem(p, c, isem.find(srv6UsidNode(key)));
      // Found only with both counter tables there.
      if (const auto soid = srv6CounterEntry(counterEngineStatus_.get(), srv6CountersTable_.get(),
                                             sidToSoidMapConfig_.get(), key, &hints.soid)) {
         const Srv6::EndpointCounters now =
             Krell::readByKey(srv6CountersTable_->current(), key, hints.current);
         const Srv6::EndpointCounters base =
             Krell::readByKey(srv6CountersTable_->baseline(), key, hints.baseline);
         p.startSubmodel("counterInformation");
         p.addAttributes(
             "  Counter Details:\n"
             "    Statistic Object ID: %u\n"
             "    Packets: %" PRIu64
             "\n"
             "    Bytes: %" PRIu64 "\n",
             porlet::Attr32Info("statObjId", soid->statObjId),
             porlet::Attr64Info("totalPackets", above(now.packets, base.packets)),
             porlet::Attr64Info("totalBytes", above(now.bytes, base.bytes)));
         p.endSubmodel();
      }
      p.endDictEntry();
   }
   p.endDict();
}

void CliHelper::srv6EndpointDetail(const Zonet::Ip6Prefix& sid, bool singleEntryPrint,
                                   Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "srv6EndpointDetail"
                     << " output format :" << Agent::stringValue(outputFormat));
   printInterruptible(outputFileDescriptor_, outputFormat, [&](PrinterOutput& out) {
      porlet::Printer& p = out.printer();
      try {
         p.start();
         srv6EndpointDetailInfo(sid, singleEntryPrint, &p);
         p.end();
      } catch (const porlet::SigIntException&) {
         throw;
      } catch (...) {
         // No half document: the exception goes on alone.
         out.discard();
         throw;
      }
   });
}

}  // namespace Hardware::VelkTunnel
