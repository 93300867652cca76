// The SRv6 endpoint brief view: one JSON record per configured SID with its
// flavours, behaviour, FEC or VRF, and the LIFs found for it in the
// tunnel-termination TCAM (by uSID block) and in the uSID exact-match table
// (by node id), "Fail" where there is none. It writes JSON whatever format
// is asked: the format only goes to the trace.
#include <array>
#include <charconv>
#include <cstdint>

#include "Hardware/VelkTunnel/SemKeyType.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/tunnel_views/Srv6EndpointSources.h"
#include "VelkTunnel/tunnel_views/Srv6FlavorNames.h"

namespace Hardware::VelkTunnel {

namespace {

// A record's LIF index in lowercase hexadecimal without padding, "Fail"
// without a record.
template <class Record>
void setLifCell(porlet::StringAttrInfo& cell, const Record* record) {
   if (!record) {
      cell.setValue("Fail");
      return;
   }
   std::array<char, 8> digits;
   const auto end =
       std::to_chars(digits.data(), digits.data() + digits.size(), record->lifIndex, 16).ptr;
   cell.setValue(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

}  // namespace

void CliHelper::srv6EndpointBriefInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                                      porlet::Printer* printer) const {
   VELK_TRACE(7, "srv6EndpointBriefInfo");
   if (!printer || !velkSystemStatus_) return;
   const Velk::FapType fapType = oldestFap();
   if (fapType != Velk::fapTypeJericho2) return;
   // The view shows no in-LIF profile: without the LIF table none is read.
   const auto [endpoints, tcam, isem] = gatherSrv6EndpointSources(
       sid, singleSid, srv6EndpointConfig_.get(), tcamGrantStatus_.get(),
       tunnelTerminationTcamShadow_.get(), tunnelTerminationTcamActionShadow_.get(), nullptr,
       fapType, fapRevProperties_, semTable(semShadow_, semKeyType::isemUsidEm16));
   porlet::Printer& p = *printer;
   // Reused from SID to SID, so that their texts keep their buffers.
   porlet::StringAttrInfo sidText("sids"), behavior("behavior"), info("additionalInfo"),
       tcamLif("tcamLif"), isemLif("isemLif");
   Srv6BlockRecords blocks(tcam);
   Srv6NodeRecords nodes(isem);
   p.startDict("sids");
   for (const auto& [key, e] : endpoints) {
      char text[Zonet::Ip6AddrWithMask::maxTextLength];
      sidText.setValue(text, Zonet::Ip6AddrWithMask(key.address(), key.len()).writeText(text));
      p.startDictEntry(sidText);
      p.addAttributes("%s", sidText);
      if (p.isJson()) {
         addSrv6FlavorsJson(p, e.flavors);
      } else {
         p.startSubmodel("flavors");
         for (const Srv6FlavorName& f : srv6FlavorNames) {
            if (e.flavors.has(f.bit)) p.addAttributes("%s", porlet::BoolAttrInfo(f.key, true));
         }
         p.endSubmodel();
      }
      behavior.setValue(e.behavior);
      info.setValue(e.additionalInfo);
      setLifCell(tcamLif, blocks.find(srv6UsidBlock(key)));
      setLifCell(isemLif, nodes.find(srv6UsidNode(key)));
      p.addAttributes("%s%s%s%s", behavior, info, tcamLif, isemLif);
      p.endDictEntry();
   }
   p.endDict();
}

void CliHelper::srv6EndpointBrief(const Zonet::Ip6Prefix& sid, bool singleEntryPrint,
                                  Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "srv6EndpointBrief"
                     << " output format :" << Agent::stringValue(outputFormat));
   printInterruptible(outputFileDescriptor_, Agent::OutputFormat::formatJson,
                      [&](PrinterOutput& out) {
                         porlet::Printer& p = out.printer();
                         try {
                            p.start();
                            srv6EndpointBriefInfo(sid, singleEntryPrint, &p);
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
