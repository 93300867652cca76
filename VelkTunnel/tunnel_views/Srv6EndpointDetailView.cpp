// The SRv6 endpoint detail view: per configured SID its flavours and
// behaviour, the tunnel-termination TCAM entry of its uSID block, the uSID
// exact-match entry of its node id and, where the counters can be read, its
// packets and bytes since the baseline, as text or JSON.
//
// Counters are the full 64-bit difference over the baseline (0 when the
// baseline is not below the current value): a 32-bit cell would show 2^32 + 5
// bytes as 5. Each counter map is read once per SID, so an inconsistent entry
// is reported once and reads as zero counts.
#include <cinttypes>
#include <cstdint>
#include <string>

#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Krell/CorruptionRule.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/tunnel_views/Srv6EndpointSources.h"
#include "VelkTunnel/tunnel_views/Srv6FlavorNames.h"

namespace Hardware::VelkTunnel {

namespace {

std::uint64_t above(std::uint64_t current, std::uint64_t baseline) noexcept {
   return current > baseline ? current - baseline : 0;
}

void printFlavors(porlet::Printer& p, Srv6::EndBehaviorFlavors flavors) {
   p.startSubmodel("flavors");
   p.addFrills("  Flavor: ");
   std::string text;
   for (const Srv6FlavorName& f : srv6FlavorNames) {
      if (!flavors.has(f.bit)) continue;
      p.addAttributesJson(porlet::BoolAttrInfo(f.key, true));
      if (!text.empty()) text += ", ";
      text += f.text;
   }
   p.addFrills("%s", text.c_str());
   p.endSubmodel();
   p.addFrills("\n");
}

void printTcam(porlet::Printer& p, const Srv6EndpointUsidTcamEntry* t) {
   p.startSubmodel("tcamInformation");
   if (!t) {
      p.addFrills("  TCAM Details: Fail\n");
      p.addAttributesJson(porlet::StringAttrInfo("hwState", "Fail"));
   } else {
      p.addFrills("  TCAM Details:\n");
      p.addAttributes("    bank: %u ", porlet::Attr32Info("bank", t->bank));
      p.addAttributes("index: %u\n", porlet::Attr32Info("index", t->index));
      p.addAttributes("    Prefix: %s ", porlet::StringAttrInfo("prefix", t->prefix.stringValue()));
      p.addAttributes("Result: %u\n", porlet::Attr32Info("result", t->lifIndex));
      p.addAttributes("    DIP Index Type: %u ",
                      porlet::Attr32Info("dipIndexType", t->dipIndexType));
      p.addAttributes("InLif Profile: %u\n", porlet::Attr32Info("inLifProfile", t->inlifProfile));
      p.addAttributesJson(porlet::StringAttrInfo("hwState", "Success"));
   }
   p.endSubmodel();
}

void printIsem(porlet::Printer& p, const Srv6EndpointUsidIsemEntry* e) {
   p.startSubmodel("isemInformation");
   if (!e) {
      p.addFrills("  ISEM Details: Fail\n");
      p.addAttributesJson(porlet::StringAttrInfo("hwState", "Fail"));
   } else {
      p.addFrills("  ISEM Details:\n");
      p.addAttributes("    CSID: %u ", porlet::Attr32Info("csid", e->node));
      p.addAttributes("Result: %u\n", porlet::Attr32Info("result", e->lifIndex));
      p.addAttributes("    InLif Profile: %u\n",
                      porlet::Attr32Info("inLifProfile", e->inlifProfile));
      p.addAttributesJson(porlet::StringAttrInfo("hwState", "Success"));
   }
   p.endSubmodel();
}

template <class Map, class Key>
const typename Map::mapped_type* found(const Map& map, const Key& key) {
   const auto at = map.find(key);
   return at == map.end() ? nullptr : &at->second;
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
   p.startDict("sids");
   for (const auto& [key, e] : endpoints) {
      const porlet::StringAttrInfo sidText("sids", key.stringValue());
      p.startDictEntry(sidText);
      p.addAttributes("SID: %s\n", sidText);
      printFlavors(p, e.flavors);
      p.addAttributes("  Behavior: %s\n", porlet::StringAttrInfo("behavior", e.behavior));
      printTcam(p, found(tcam, srv6UsidBlock(key)));
      printIsem(p, found(isem, srv6UsidNode(key)));
      // Valid counters imply both tables.
      if (isCounterInformationValid(key)) {
         const std::uint32_t soid = Krell::readByKey(sidToSoidMapConfig_->entries(), key).statObjId;
         const Srv6::EndpointCounters now = Krell::readByKey(srv6CountersTable_->current(), key);
         const Srv6::EndpointCounters base = Krell::readByKey(srv6CountersTable_->baseline(), key);
         p.startSubmodel("counterInformation");
         p.addFrills("  Counter Details:\n");
         p.addAttributes("    Statistic Object ID: %u\n", porlet::Attr32Info("statObjId", soid));
         p.addAttributes("    Packets: %" PRIu64 "\n",
                         porlet::Attr64Info("totalPackets", above(now.packets, base.packets)));
         p.addAttributes("    Bytes: %" PRIu64 "\n",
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
