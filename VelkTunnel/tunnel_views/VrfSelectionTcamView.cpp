// The VRF-selection TCAM view: the IPv4 and IPv6 VRF-selection entries of the
// tunnel-termination TCAM (database 140) and the extended IPv6 entries of the
// IPv6 VRF-selection TCAM (database 175), as text or one JSON document.
//
// Like the TPID listing it writes its own punctuation into the print buffer.
// A table opens on its first shown entry: a table with none writes neither
// its header nor its JSON list.
//
// Nothing is caught but for one discard: the user's interrupt leaves the view
// and the dispatcher once the renderer and the buffer are closed, which
// writes out what the buffer holds; any other exception (a source prefix
// length out of range) first drops what the buffer still holds, so that no
// half document goes out, then goes on.
#include <charconv>
#include <cstdint>
#include <string_view>

#include "Hardware/VelkTunnel/AradLifBank.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/LifIndex.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "VelkTunnel/Cli/ViewOutput.h"
#include "VelkTunnel/tunnel_views/HexCell.h"
#include "VelkTunnel/tunnel_views/Ipv4PrefixText.h"
#include "VelkTunnel/tunnel_views/TcamCells.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"
#include "Zonet/Ip6Prefix.h"

namespace Hardware::VelkTunnel {

namespace {

// The actions of the tunnel-termination TCAM are in-LIFs of this bank.
constexpr AradLifBank actionLifBank = 3;
// An extended action's VRF id that names no VRF.
constexpr std::uint32_t noVrf = 4095;

using TcamCells::number;
using TcamCells::text;

// A VRF id in width 6, "-" for no VRF; in JSON always the number.
void vrfCell(porlet::RendererV2& r, std::string_view key, std::uint32_t vrf) {
   if (r.isText() && vrf == noVrf) {
      TcamCells::rightText(r, 6, "-");
      return;
   }
   number(r, 6, key, vrf);
}

void lineEnd(porlet::RendererV2& r) {
   if (r.isText()) r.writeChar('\n');
}

// A table's header or JSON list, written before its first shown entry.
class LazyTable {
public:
   LazyTable(porlet::RendererV2& r, std::string_view header, std::string_view key)
       : r_(r), header_(header), key_(key) {}

   void entryStart() {
      if (!open_) {
         open_ = true;
         if (r_.isText()) {
            r_.writeChars(header_);
         } else {
            r_._addJsonListStart(key_);
         }
      }
      if (r_.isJson()) r_._addJsonObjectStart();
   }
   void entryEnd() {
      if (r_.isJson()) r_._addJsonObjectEnd();
   }
   bool open() const noexcept { return open_; }
   // Closes the JSON list of an opened table.
   void close() {
      if (open_ && r_.isJson()) r_._addJsonListEnd();
   }

private:
   porlet::RendererV2& r_;
   std::string_view header_;
   std::string_view key_;
   bool open_ = false;
};

std::int32_t dscp(std::uint8_t tos) {
   return tos >> 2;
}

// The cells both VRF-selection tables open an entry's first line with.
template <class Entry>
void leadingCells(porlet::RendererV2& r, std::uint8_t bank, std::uint32_t index, const Entry& e) {
   number(r, 4, "bank", bank);
   number(r, 6, "index", index);
   addTextJsonHex<std::uint8_t, 2>(&r, 7, "label", e.label);
   addTextJsonHex<std::int32_t, 2>(&r, 5, "dscp", dscp(e.tos));
}

// The in-LIF cells that close an entry's first line.
void inLifCells(porlet::RendererV2& r, std::uint32_t action, Velk::FapType fapType,
                const FapRevProperties::PtrConst& fapRevProperties) {
   number(r, 6, "inLifBank", actionLifBank.value);
   number(r, 6, "inLifIndex", isemToSwLifIndex(actionLifBank, action, fapType, fapRevProperties));
}

}  // namespace

void CliHelper::vrfSelectionTcam(Agent::OutputFormat outputFormat) {
   VELK_TRACE(7, "vrfSelectionTcam"
                     << " output format :" << Agent::stringValue(outputFormat));
   RendererOutput out(outputFileDescriptor_, outputFormat);
   porlet::RendererV2& renderer = out.renderer();
   if (!renderer.isText() && !renderer.isJson()) return;
   try {
      if (renderer.isJson()) renderer.writeChar('{');
      printV4VrfSelectionTcamInfo(&renderer);
      printV6VrfSelectionTcamInfo(&renderer);
      printV6VrfSelectionExtendedTcamInfo(&renderer);
      if (renderer.isJson()) renderer.writeChars("}\n");
   } catch (const porlet::SigIntException&) {
      throw;
   } catch (...) {
      out.discard();
      throw;
   }
}

void CliHelper::printV4VrfSelectionTcamInfo(porlet::RendererV2* renderer) {
   VELK_TRACE(7, "printV4VrfSelectionTcamInfo");
   if (!renderer) return;
   porlet::RendererV2& r = *renderer;
   const Velk::FapType fapType = oldestFap();
   const TunnelTerminationTcamTable* tcam = tunnelTerminationTcamShadow_.get();
   const TunnelTerminationActionTable* actions = tunnelTerminationTcamActionShadow_.get();
   LazyTable table(r,
                   "IPv4:\n"
                   "TCAM  TCAM Policy DSCP       IP Source Prefix      InLIF InLIF\n"
                   "Bank Index  Label      Protocol                     Bank Index\n"
                   "---- ----- ------ ---- -------- ------------------ ----- -----\n",
                   "ipv4TcamEntries");
   walkTcamEntries<TcamEntryType::ipv4VrfSelection>(
       tcamGrantBankMap(tcamGrantStatus_.get(), TcamDatabase::tunnelTermination), tcam, actions,
       TcamEntryTest::isV4, fapType,
       [&](std::uint8_t bank, std::uint32_t index, const V4VrfSelectionTcamEntry& e,
           const TcamActionBank& bankActions) {
          if (!e.valid || e.label == 0) return;
          table.entryStart();
          const std::uint32_t action = bankActions.action(index);
          leadingCells(r, bank, index, e);
          addTextJsonHex<std::uint8_t, 2>(&r, 9, "ipProtocol", e.protocol);
          text(r, 18, "sourcePrefix", ipv4PrefixText(e.source, e.sourceMask).view());
          inLifCells(r, action, fapType, fapRevProperties_);
          lineEnd(r);
          addTextJsonHex<std::uint8_t, 2>(&r, 17, "labelMask", e.labelMask);
          addTextJsonHex<std::int32_t, 2>(&r, 5, "dscpMask", dscp(e.tosMask));
          addTextJsonHex<std::uint8_t, 2>(&r, 9, "ipProtocolMask", e.protocolMask);
          lineEnd(r);
          table.entryEnd();
       });
   // An empty line parts this table from the next.
   if (table.open()) lineEnd(r);
   table.close();
}

void CliHelper::printV6VrfSelectionTcamInfo(porlet::RendererV2* renderer) {
   VELK_TRACE(7, "printV6VrfSelectionTcamInfo");
   if (!renderer) return;
   porlet::RendererV2& r = *renderer;
   const Velk::FapType fapType = oldestFap();
   const TunnelTerminationTcamTable* tcam = tunnelTerminationTcamShadow_.get();
   const TunnelTerminationActionTable* actions = tunnelTerminationTcamActionShadow_.get();
   LazyTable table(r,
                   "IPv6:\n"
                   "TCAM  TCAM Policy DSCP InLIF InLIF\n"
                   "Bank Index  Label       Bank Index\n"
                   "---- ----- ------ ---- ----- -----\n",
                   "ipv6TcamEntries");
   walkTcamEntries<TcamEntryType::ipv6VrfSelection>(
       tcamGrantBankMap(tcamGrantStatus_.get(), TcamDatabase::tunnelTermination), tcam, actions,
       TcamEntryTest::isV6, fapType,
       [&](std::uint8_t bank, std::uint32_t index, const V6VrfSelectionTcamEntry& e,
           const TcamActionBank& bankActions) {
          if (!e.valid || e.label == 0) return;
          table.entryStart();
          const std::uint32_t action = bankActions.action(index);
          leadingCells(r, bank, index, e);
          inLifCells(r, action, fapType, fapRevProperties_);
          lineEnd(r);
          addTextJsonHex<std::uint8_t, 2>(&r, 17, "labelMask", e.labelMask);
          addTextJsonHex<std::int32_t, 2>(&r, 5, "dscpMask", dscp(e.tosMask));
          lineEnd(r);
          table.entryEnd();
       });
   table.close();
}

void CliHelper::printV6VrfSelectionExtendedTcamInfo(porlet::RendererV2* renderer) {
   const char* fn = "printV6VrfSelectionExtendedTcamInfo";
   VELK_TRACE(7, fn);
   if (!renderer) return;
   porlet::RendererV2& r = *renderer;
   const Velk::FapType fapType = oldestFap();
   LazyTable table(
       r,
       "IPv6:\n"
       "  TCAM  TCAM Policy DSCP Source Prefix                                  TE   LEM\n"
       "  Bank Index  Label                                                    VRF   VRF\n"
       "------ ----- ------ ---- ------------------------------------------- ----- -----\n",
       "ipv6ExtendedTcamEntries");
   walkTcamBankPairs(tcamGrantBankMap(tcamGrantStatus_.get(), TcamDatabase::ip6VrfSelection),
                     ip6VrfSelectionTcamShadow_.get(), ip6VrfSelectionActionShadow_.get(), fapType,
                     fn,
                     [&](std::uint16_t bank, std::uint32_t index, const Ip6VrfSelectionTcamEntry& e,
                         const TcamActionBank& oddBankActions) {
                        // Raises the range exception for a length above 128, before the row starts.
                        const Zonet::Ip6AddrWithMask source(e.source, e.prefixLength);
                        table.entryStart();
                        const auto odd = static_cast<std::uint16_t>(bank + 1);
                        const std::uint32_t action = oddBankActions.action(index);
                        char pair[12];
                        char* at = std::to_chars(pair, pair + 5, bank).ptr;
                        *at++ = ',';
                        *at++ = ' ';
                        at = std::to_chars(at, pair + sizeof pair, odd).ptr;
                        const std::string_view bankText(pair, static_cast<std::size_t>(at - pair));
                        if (r.isJson()) {
                           TcamCells::jsonPair(r, "bank", bankText);
                        } else {
                           TcamCells::rightText(r, 6, bankText);
                        }
                        number(r, 6, "index", index);
                        addTextJsonHex<std::uint8_t, 2>(&r, 7, "label", e.label);
                        addTextJsonHex<std::int32_t, 2>(&r, 5, "dscp", dscp(e.tos));
                        char sourceText[Zonet::Ip6AddrWithMask::maxTextLength];
                        text(r, 43, "sourcePrefix", {sourceText, source.writeText(sourceText)});
                        vrfCell(r, "teVrf", action & 0xffff);
                        vrfCell(r, "lemVrf", action >> 16);
                        lineEnd(r);
                        addTextJsonHex<std::uint8_t, 2>(&r, 19, "labelMask", e.labelMask);
                        addTextJsonHex<std::int32_t, 2>(&r, 5, "dscpMask", dscp(e.tosMask));
                        lineEnd(r);
                        table.entryEnd();
                     });
   table.close();
}

}  // namespace Hardware::VelkTunnel
