/*
 * Reads four optional TCAM tables from a state file and lays them out as the bytes of shadow
 * tables. readTcamShadows goes first: it checks each table through readTable, which leaves the
 * fields of an entry to a small reader per table, and keeps the results as plain values.
 * layOutTcamShadows then replays these values through the table writers and gives the finished
 * bytes to a chunk. The two halves share the order of the tables, as the same index picks the key
 * in the file and the table name in the chunk.
 */
#include "state/TcamShadows.h"

#include <set>
#include <string>
#include <utility>

#include "Hardware/VelkTunnel/Ip6VrfSelectionTcamTableWriter.h"
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"
#include "Zonet/Ip6Addr.h"
#include "Zonet/IpAddr.h"
#include "state/Values.h"

namespace velkshow {

namespace {

namespace Rec = Hardware::VelkTunnel::TunnelTerminationTcamRecord;

// Banks are 8-bit in the tunnel-termination TCAM; the walks use 0 to 11.
constexpr std::uint64_t maxBank = 255;
// Equals 1048576. It bounds the entriesPerBank a file may ask for, which layOut later hands to the
// table writer.
constexpr std::uint64_t maxEntriesPerBank = 1 << 20;

// A missing key gives 0, so a field and its mask can be left out together; a value above 255
// fails.
std::uint8_t byteOf(const JsonNode& e, std::string_view key) {
   return e.has(key) ? static_cast<std::uint8_t>(e[key].number(0xff)) : 0;
}

// The dereference at the end relies on fail raising and never returning, since the parse result is
// empty in that case.
Zonet::IpAddr ipv4Of(const JsonNode& n) {
   const auto a = Zonet::IpAddr::parse(n.string());
   if (!a) n.fail("expected a dotted IPv4 address such as \"10.1.2.3\"");
   return *a;
}

Zonet::Ip6Addr ipv6Of(const JsonNode& n) {
   const auto a = Zonet::Ip6Addr::parse(n.string());
   if (!a) n.fail("expected an IPv6 address such as \"2001:db8::1\"");
   return *a;
}

// Takes only the JSON literals true and false; 0, 1 and "true" in quotes are refused.
bool boolOf(const JsonNode& n) {
   if (!n.value().is_boolean()) n.fail("expected true or false");
   return n.value().get<bool>();
}

// Reads one tunnel-termination entry. The kind is required and read first, because it decides how
// the destination is parsed.
Hardware::VelkTunnel::TunnelTerminationTcamEntryState readTermEntry(const JsonNode& e) {
   Hardware::VelkTunnel::TunnelTerminationTcamEntryState s;
   e.require("kind");
   const std::string kind = e["kind"].string();
   if (kind == "ipv4") {
      s.kind = Rec::kindIpv4;
   } else if (kind == "ipv6") {
      s.kind = Rec::kindIpv6;
   } else {
      e["kind"].fail("expected \"ipv4\" or \"ipv6\"");
   }
   if (e.has("valid")) s.valid = boolOf(e["valid"]);
   s.label = byteOf(e, "label");
   s.labelMask = byteOf(e, "labelMask");
   s.tos = byteOf(e, "tos");
   s.tosMask = byteOf(e, "tosMask");
   s.protocol = byteOf(e, "protocol");
   s.protocolMask = byteOf(e, "protocolMask");
   if (e.has("source")) s.source = ipv4Of(e["source"]);
   if (e.has("sourceMask")) s.sourceMask = ipv4Of(e["sourceMask"]).value();
   // The destination of an IPv6 entry is an IPv6 address.
   if (e.has("destination")) {
      // With kind "ipv6" a destination of "2001:db8::1" goes to destination6, and the IPv4 field
      // keeps its default; a dotted address is parsed only for "ipv4".
      if (s.kind == Rec::kindIpv6) {
         s.destination6 = ipv6Of(e["destination"]);
      } else {
         s.destination = ipv4Of(e["destination"]);
      }
   }
   // Parsed as a dotted IPv4 mask whatever the kind is, unlike the destination itself.
   if (e.has("destinationMask")) s.destinationMask = ipv4Of(e["destinationMask"]).value();
   if (e.has("prefixLength"))
      s.prefixLength = static_cast<std::uint8_t>(e["prefixLength"].number(128));
   if (e.has("ip6Prefix")) s.ip6Prefix = readIp6Prefix(e["ip6Prefix"]);
   if (e.has("underlayVrfId")) {
      s.underlayVrfId = static_cast<std::uint32_t>(e["underlayVrfId"].number(0xffffffff));
   }
   return s;
}

// No field is required here: an entry with just bank and index has 0 for its label, tos and their
// masks.
Hardware::VelkTunnel::Ip6VrfSelectionTcamEntry readVrfEntry(const JsonNode& e) {
   Hardware::VelkTunnel::Ip6VrfSelectionTcamEntry s;
   s.label = byteOf(e, "label");
   s.labelMask = byteOf(e, "labelMask");
   s.tos = byteOf(e, "tos");
   s.tosMask = byteOf(e, "tosMask");
   if (e.has("source")) {
      const auto a = Zonet::Ip6Addr::parse(e["source"].string());
      if (!a) e["source"].fail("expected an IPv6 address such as \"2001:db8::1\"");
      s.source = *a;
   }
   if (e.has("prefixLength"))
      s.prefixLength = static_cast<std::uint8_t>(e["prefixLength"].number(128));
   return s;
}

// The kind here is a number from 0 to 255, not the "ipv4" or "ipv6" text of a termination entry.
TermAction readTermAction(const JsonNode& e) {
   e.require("action");
   TermAction a;
   a.action = static_cast<std::uint32_t>(e["action"].number(0xffffffff));
   if (e.has("vxlan")) a.vxlan = boolOf(e["vxlan"]);
   a.kind = byteOf(e, "kind");
   a.dipIndexType = byteOf(e, "dipIndexType");
   return a;
}

// Packs two 16-bit ids into one word, teVrf in the low half and lemVrf in the high half: teVrf 1
// and lemVrf 2 give 0x20001. The cast comes before the shift, so 0xffff still fits in the unsigned
// 32-bit result.
std::uint32_t readVrfAction(const JsonNode& e) {
   e.require("teVrf");
   e.require("lemVrf");
   return static_cast<std::uint32_t>(e["teVrf"].number(0xffff)) |
          static_cast<std::uint32_t>(e["lemVrf"].number(0xffff)) << 16;
}

// Checks what the tables have in common: the size, the banks and the position of each entry. The
// caller supplies the entry's own keys and the function that reads them.
template <class Entry, class ReadEntry>
TcamTableState<Entry> readTable(const JsonNode& n, std::vector<std::string_view> entryKeys,
                                ReadEntry readEntry) {
   n.object({"entriesPerBank", "banks", "entries"});
   n.require("entriesPerBank");
   TcamTableState<Entry> t;
   t.entriesPerBank = static_cast<std::uint32_t>(n["entriesPerBank"].number(maxEntriesPerBank));
   if (n.has("banks")) {
      const JsonNode banks = n["banks"];
      for (std::size_t i = 0, count = banks.array(); i < count; ++i) {
         t.banks.push_back(static_cast<std::uint16_t>(banks.at(i).number(maxBank)));
      }
   }
   if (!n.has("entries")) return t;
   // The position keys are added here, so callers list only their own. The vector was passed by
   // value, so the caller's list is untouched.
   entryKeys.insert(entryKeys.begin(), {"bank", "index"});
   const JsonNode entries = n["entries"];
   // Holds the positions met so far as pairs, so the same index in two different banks is no
   // clash.
   std::set<std::pair<std::uint16_t, std::uint32_t>> seen;
   for (std::size_t i = 0, count = entries.array(); i < count; ++i) {
      const JsonNode e = entries.at(i);
      e.object(entryKeys);
      e.require("bank");
      e.require("index");
      typename TcamTableState<Entry>::At at;
      at.bank = static_cast<std::uint16_t>(e["bank"].number(maxBank));
      at.index = static_cast<std::uint32_t>(e["index"].number(0xffffffff));
      // Indexes count from 0: with entriesPerBank 512, index 511 passes and 512 fails. An
      // entriesPerBank of 0 leaves no index that passes.
      if (at.index >= t.entriesPerBank) {
         e["index"].fail("expected an index below entriesPerBank (" +
                         std::to_string(t.entriesPerBank) + ")");
      }
      // The insert records the position and tells in second whether it was new, so one step both
      // tests and remembers.
      if (!seen.insert({at.bank, at.index}).second) e.fail("bank and index given twice");
      at.entry = readEntry(e);
      t.entries.push_back(std::move(at));
   }
   return t;
}

// Replays a table into a fresh writer: size first, then banks, then entries in file order. How an
// entry is written is left to put, as the writers differ in their calls.
template <class Writer, class Entry, class Put, class... WriterArgs>
std::vector<std::byte> layOut(const TcamTableState<Entry>& t, Put put, WriterArgs... args) {
   Writer w(t.entriesPerBank, args...);
   // The cast loses nothing for a table from readTable, which refuses a bank above 255.
   for (auto bank : t.banks) w.bankIs(static_cast<std::uint8_t>(bank));
   for (const auto& at : t.entries) put(w, at);
   return w.data();
}

}  // namespace

// A key missing from the file leaves its member unset, which differs from a table given without
// entries: only the latter is laid out.
TcamShadowState readTcamShadows(const JsonNode& n) {
   TcamShadowState s;
   if (n.has(tcamShadowKeys[0])) {
      s.tunnelTerminationTcam = readTable<Hardware::VelkTunnel::TunnelTerminationTcamEntryState>(
          n[tcamShadowKeys[0]],
          {"kind", "valid", "label", "labelMask", "tos", "tosMask", "protocol", "protocolMask",
           "source", "sourceMask", "destination", "underlayVrfId", "destinationMask",
           "prefixLength", "ip6Prefix"},
          readTermEntry);
   }
   if (n.has(tcamShadowKeys[1])) {
      s.tunnelTerminationAction = readTable<TermAction>(
          n[tcamShadowKeys[1]], {"action", "vxlan", "kind", "dipIndexType"}, readTermAction);
   }
   if (n.has(tcamShadowKeys[2])) {
      s.ip6VrfSelectionTcam = readTable<Hardware::VelkTunnel::Ip6VrfSelectionTcamEntry>(
          n[tcamShadowKeys[2]], {"label", "labelMask", "tos", "tosMask", "source", "prefixLength"},
          readVrfEntry);
   }
   if (n.has(tcamShadowKeys[3])) {
      s.ip6VrfSelectionAction =
          readTable<std::uint32_t>(n[tcamShadowKeys[3]], {"teVrf", "lemVrf"}, readVrfAction);
   }
   return s;
}

// Adds to the chunk only the tables that are set, in the fixed order of their names. The indexes 0
// to 3 must stay in step with those in readTcamShadows, or a table's bytes would go out under
// another table's name.
void layOutTcamShadows(const TcamShadowState& s, Hardware::VelkTunnel::ShadowChunkWriter& chunk) {
   using namespace Hardware::VelkTunnel;
   // Writes the action as the ready 32-bit word that readVrfAction packed.
   const auto putAction = [](TcamActionTableWriter& w, const auto& at) {
      w.actionIs(at.bank, at.index, at.entry);
   };
   if (s.tunnelTerminationTcam) {
      chunk.tableIs(tcamShadowTableNames[0],
                    layOut<TunnelTerminationTcamTableWriter>(
                        *s.tunnelTerminationTcam, [](auto& w, const auto& at) {
                           w.entryIs(static_cast<std::uint8_t>(at.bank), at.index, at.entry);
                        }));
   }
   if (s.tunnelTerminationAction) {
      chunk.tableIs(tcamShadowTableNames[1],
                    layOut<TcamActionTableWriter>(
                        *s.tunnelTerminationAction, [](TcamActionTableWriter& w, const auto& at) {
                           // This table's action has separate fields, so it is written as a
                           // record. The designated initializers must follow the order in which
                           // TcamActionRecord declares its members, or this does not compile.
                           w.recordIs(at.bank, at.index,
                                      TcamActionRecord{.action = at.entry.action,
                                                       .kind = at.entry.kind,
                                                       .dipIndexType = at.entry.dipIndexType,
                                                       .vxlanEntry = at.entry.vxlan});
                        }));
   }
   if (s.ip6VrfSelectionTcam) {
      chunk.tableIs(tcamShadowTableNames[2],
                    layOut<Ip6VrfSelectionTcamTableWriter>(
                        *s.ip6VrfSelectionTcam,
                        [](auto& w, const auto& at) { w.entryIs(at.bank, at.index, at.entry); }));
   }
   if (s.ip6VrfSelectionAction) {
      chunk.tableIs(tcamShadowTableNames[3],
                    layOut<TcamActionTableWriter>(*s.ip6VrfSelectionAction, putAction));
   }
}

}  // namespace velkshow
