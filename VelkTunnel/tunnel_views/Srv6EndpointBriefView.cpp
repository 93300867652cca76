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

// A LIF index in lowercase hexadecimal without padding.
std::string lifHex(std::uint32_t lif) {
   std::array<char, 8> digits;
   const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), lif, 16).ptr;
   return std::string(digits.data(), end);
}

template <class Map, class Key>
std::string lifCell(const Map& map, const Key& key) {
   const auto at = map.find(key);
   return at == map.end() ? std::string("Fail") : lifHex(at->second.lifIndex);
}

}  // namespace

void CliHelper::srv6EndpointBriefInfo(const Zonet::Ip6Prefix& sid, bool singleSid,
                                      porlet::Printer* printer) const {
   VELK_TRACE(7, "srv6EndpointBriefInfo");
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
      p.addAttributes("%s", 1, sidText);
      p.startSubmodel("flavors");
      for (const Srv6FlavorName& f : srv6FlavorNames) {
         if (e.flavors.has(f.bit)) p.addAttributes("%s", 1, porlet::BoolAttrInfo(f.key, true));
      }
      p.endSubmodel();
      p.addAttributes("%s", 1, porlet::StringAttrInfo("behavior", e.behavior));
      p.addAttributes("%s", 1, porlet::StringAttrInfo("additionalInfo", e.additionalInfo));
      p.addAttributes("%s", 1,
                      porlet::StringAttrInfo("tcamLif", lifCell(tcam, srv6UsidBlock(key))));
      p.addAttributes("%s", 1, porlet::StringAttrInfo("isemLif", lifCell(isem, srv6UsidNode(key))));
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
