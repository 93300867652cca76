// The SRv6 endpoint brief view: one JSON record per configured SID with its
// flavours, behaviour, FEC or VRF, and the LIFs found for it in the
// tunnel-termination TCAM (by uSID block) and in the uSID exact-match table
// (by node id), "Fail" where there is none. It writes JSON whatever format
// is asked: the format only goes to the trace. A record goes out in one call,
// written in place: the same bytes as the printer calls of its members.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "Hardware/VelkTunnel/SemKeyType.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/JsonMembersAt.h"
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
std::string_view lifText(std::array<char, 8>& digits, const Record* record) {
   if (!record) return "Fail";
   const auto end =
       std::to_chars(digits.data(), digits.data() + digits.size(), record->lifIndex, 16).ptr;
   return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}

// A SID's record, written in place as the printer calls of its members would
// write it.
void writeRecord(porlet::Printer& p, const Zonet::Ip6Prefix& sid, const Srv6EndpointUsidEntry& e,
                 std::string_view tcamLif, std::string_view isemLif) {
   using M = JsonMembersAt;
   char text[Zonet::Ip6AddrWithMask::maxTextLength];
   const std::string_view sidText(text,
                                  Zonet::Ip6AddrWithMask(sid.address(), sid.len()).writeText(text));
   const std::string& flavors = srv6FlavorsJson(e.flavors);
   const std::size_t room = 2 * M::stringRoom(sidText.size()) + M::keyRoom(4) + flavors.size() + 1 +
                            M::keyRoom(8) + M::stringRoom(e.behavior.size()) + M::keyRoom(14) +
                            M::stringRoom(e.additionalInfo.size()) +
                            2 * (M::keyRoom(7) + M::stringRoom(8)) + 1;
   p.addJsonMembers(room, [&](char* at) {
      M m{at};
      m.openDataKey(sidText);
      m.string("sids", sidText);
      m.members(flavors);
      m.string("behavior", e.behavior);
      m.string("additionalInfo", e.additionalInfo);
      m.string("tcamLif", tcamLif);
      m.string("isemLif", isemLif);
      m.close();
      return m.at;
   });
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
   Srv6BlockRecords blocks(tcam);
   Srv6NodeRecords nodes(isem);
   p.startDict("sids");
   for (const auto& [key, e] : endpoints) {
      std::array<char, 8> tcamDigits, isemDigits;
      writeRecord(p, key, e, lifText(tcamDigits, blocks.find(srv6UsidBlock(key))),
                  lifText(isemDigits, nodes.find(srv6UsidNode(key))));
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
