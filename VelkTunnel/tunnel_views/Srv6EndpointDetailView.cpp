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
// A text section and a JSON object go out in one call each, written in
// place: the bytes are the same as the printer calls', and a view of many
// SIDs spends its time in the calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Krell/CorruptionRule.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/JsonMembersAt.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/tunnel_views/Srv6CounterEntry.h"
#include "VelkTunnel/tunnel_views/Srv6EndpointSources.h"
#include "VelkTunnel/tunnel_views/Srv6FlavorNames.h"
#include "porlet/TextCells.h"

namespace Hardware::VelkTunnel {

namespace {

std::uint64_t above(std::uint64_t current, std::uint64_t baseline) noexcept {
   return current > baseline ? current - baseline : 0;
}

// What one SID shows, joined from the three sources and the counter maps.
struct DetailRow {
   const Zonet::Ip6Prefix& sid;
   const Srv6EndpointUsidEntry& endpoint;
   const Srv6EndpointUsidTcamEntry* tcam;
   const Srv6EndpointUsidIsemEntry* isem;
   const std::optional<Velk::Srv6EndpointCountersHwKeyMapEntry>& soid;
   std::uint64_t packets, bytes;
};

// A SID's text section, written in place as the rows' formats would write it:
// "SID: %s\n  Flavor: %s\n  Behavior: %s\n", then the TCAM, ISEM and counter
// lines.
void writeText(porlet::Printer& p, const DetailRow& r) {
   using namespace porlet::text;
   const std::string& flavors = srv6FlavorText(r.endpoint.flavors);
   const std::size_t room = 1024 + flavors.size() + r.endpoint.behavior.size();
   p.addTextFrill(room, [&](char* at) {
      at = put(at, "SID: ");
      at += Zonet::Ip6AddrWithMask(r.sid.address(), r.sid.len()).writeText(at);
      at = put(put(at, "\n  Flavor: "), flavors);
      at = put(put(at, "\n  Behavior: "), r.endpoint.behavior);
      if (const Srv6EndpointUsidTcamEntry* t = r.tcam) {
         at = putDecimal(put(at, "\n  TCAM Details:\n    bank: "), t->bank);
         at = putDecimal(put(at, " index: "), t->index);
         at = put(at, "\n    Prefix: ");
         at += Zonet::Ip6AddrWithMask(t->prefix.address(), t->prefix.len()).writeText(at);
         at = putDecimal(put(at, " Result: "), t->lifIndex);
         at = putDecimal(put(at, "\n    DIP Index Type: "), t->dipIndexType);
         at = putDecimal(put(at, " InLif Profile: "), t->inlifProfile);
         at = put(at, "\n");
      } else {
         at = put(at, "\n  TCAM Details: Fail\n");
      }
      if (const Srv6EndpointUsidIsemEntry* e = r.isem) {
         at = putDecimal(put(at, "  ISEM Details:\n    CSID: "), e->node);
         at = putDecimal(put(at, " Result: "), e->lifIndex);
         at = putDecimal(put(at, "\n    InLif Profile: "), e->inlifProfile);
         at = put(at, "\n");
      } else {
         at = put(at, "  ISEM Details: Fail\n");
      }
      if (r.soid) {
         at = putDecimal(put(at, "  Counter Details:\n    Statistic Object ID: "),
                         r.soid->statObjId);
         at = putDecimal(put(at, "\n    Packets: "), r.packets);
         at = putDecimal(put(at, "\n    Bytes: "), r.bytes);
         at = put(at, "\n");
      }
      return at;
   });
}

// A SID's JSON object, written in place as the printer calls of its members
// would write it: the key and "sids" the SID, then "flavors", "behavior",
// "tcamInformation", "isemInformation" and, with a counter, "counterInformation".
void writeJson(porlet::Printer& p, const DetailRow& r) {
   using M = JsonMembersAt;
   char sid[Zonet::Ip6AddrWithMask::maxTextLength];
   const std::string_view sidText(
       sid, Zonet::Ip6AddrWithMask(r.sid.address(), r.sid.len()).writeText(sid));
   const std::string& flavors = srv6FlavorsJson(r.endpoint.flavors);
   // Besides the SID (the key, "sids") and the prefix, the flavours and
   // the behaviour: at most 18 members with names of the view's own (at most
   // 18 characters) and a number, a word or an opening brace; four closings.
   const std::size_t room = 18 * (M::keyRoom(18) + M::numberRoom) +
                            3 * M::stringRoom(Zonet::Ip6AddrWithMask::maxTextLength) +
                            M::keyRoom(4) + flavors.size() + 1 + M::keyRoom(8) +
                            M::stringRoom(r.endpoint.behavior.size()) + 4;
   p.addJsonMembers(room, [&](char* at) {
      M m{at};
      m.openDataKey(sidText);
      m.string("sids", sidText);
      m.members(flavors);
      m.string("behavior", r.endpoint.behavior);
      m.open("tcamInformation");
      if (const Srv6EndpointUsidTcamEntry* t = r.tcam) {
         m.number("bank", t->bank);
         m.number("index", t->index);
         char prefix[Zonet::Ip6AddrWithMask::maxTextLength];
         m.string("prefix",
                  {prefix,
                   Zonet::Ip6AddrWithMask(t->prefix.address(), t->prefix.len()).writeText(prefix)});
         m.number("result", t->lifIndex);
         m.number("dipIndexType", t->dipIndexType);
         m.number("inLifProfile", t->inlifProfile);
         m.string("hwState", "Success");
      } else {
         m.string("hwState", "Fail");
      }
      m.close();
      m.open("isemInformation");
      if (const Srv6EndpointUsidIsemEntry* e = r.isem) {
         m.number("csid", e->node);
         m.number("result", e->lifIndex);
         m.number("inLifProfile", e->inlifProfile);
         m.string("hwState", "Success");
      } else {
         m.string("hwState", "Fail");
      }
      m.close();
      if (r.soid) {
         m.open("counterInformation");
         m.number("statObjId", r.soid->statObjId);
         m.number("totalPackets", r.packets);
         m.number("totalBytes", r.bytes);
         m.close();
      }
      m.close();
      return m.at;
   });
}

}  // namespace

void CliHelper::srv6EndpointDetailInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                                       porlet::Printer* printer) const {
   VELK_TRACE(7, "srv6EndpointDetailInfo");
   if (!printer || !velkSystemStatus_) return;
   const Velk::FapType fapType = oldestFap();
   if (fapType != Velk::fapTypeJericho2) return;
   const auto [endpoints, tcam, isem] = gatherSrv6EndpointSources(
       sid, singleSid, srv6EndpointConfig_.get(), tcamGrantStatus_.get(),
       tunnelTerminationTcamShadow_.get(), tunnelTerminationTcamActionShadow_.get(),
       lifShadow_.get(), fapType, fapRevProperties_,
       semTable(semShadow_, semKeyType::isemUsidEm16));
   porlet::Printer& p = *printer;
   Srv6BlockRecords blocks(tcam);
   Srv6NodeRecords nodes(isem);
   // The counter maps are mostly written in SID order: each read tries the
   // entry after the last one found before it looks the SID up.
   Srv6CounterHints hints;
   p.startDict("sids");
   for (const auto& [key, e] : endpoints) {
      const Srv6EndpointUsidTcamEntry* tcamEntry = blocks.find(srv6UsidBlock(key));
      const Srv6EndpointUsidIsemEntry* isemEntry = nodes.find(srv6UsidNode(key));
      // Found only with both counter tables there.
      const auto soid = srv6CounterEntry(counterEngineStatus_.get(), srv6CountersTable_.get(),
                                         sidToSoidMapConfig_.get(), key, &hints.soid);
      std::uint64_t packets = 0, bytes = 0;
      if (soid) {
         const Srv6::EndpointCounters now =
             Krell::readByKey(srv6CountersTable_->current(), key, hints.current);
         const Srv6::EndpointCounters base =
             Krell::readByKey(srv6CountersTable_->baseline(), key, hints.baseline);
         packets = above(now.packets, base.packets);
         bytes = above(now.bytes, base.bytes);
      }
      const DetailRow row{key, e, tcamEntry, isemEntry, soid, packets, bytes};
      if (p.isText()) {
         writeText(p, row);
      } else {
         writeJson(p, row);
      }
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
