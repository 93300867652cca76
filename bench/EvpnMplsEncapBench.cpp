// evpnMplsEncap on 4,094 EVPN VLANs of four interfaces each (16,376 VLAN and
// interface entries) against the same rows decoded alike and written by hand,
// and its growth from 256 VLANs (1,024 entries).
//
// Limits. Both sides walk the EVPN VLANs and their interfaces, follow each
// port-channel to its members, look up each port's VLAN domain and FAP, its
// ISEM entry and in-LIF, and order the entries by FAP, VLAN and interface id,
// so a ratio measures what the view adds: its nested ordered maps and member
// counters, one entry record per lookup, and the printer (a format string per
// cell group and row in text, key/value pairs in JSON): 3. Growth: 16 times
// the entries, the ordering's log factor on top: 22.4.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "HandFormat.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "VelkTunnel/Cli/SemAccess.h"
#include "ViewBench.h"
#include "Zonet/IntfId.h"

namespace velkbench {

namespace {

using namespace velklab;
namespace VT = Hardware::VelkTunnel;

// The specs of the two labs differ in name and VLAN count alone, so a growth ratio compares like
// with like. Everything lives in in-LIF bank 2, and the hand side has that number written into its
// lookup and both its writers: another bank here means changing decode, textRows and jsonRows too.
LabSpec evpnLab(std::string name, std::uint32_t vlans) {
   LabSpec s;
   s.name = std::move(name);
   s.fapType = Hardware::Velk::fapTypeJericho;
   s.inLifsPerBank = 32768;
   s.inLifBanks = {2};
   s.evpnVlans = vlans;
   return s;
}
// Built on the first call, so the file-level registration at the end can use it during static
// initialization. 4,094 VLANs of four interfaces make the 16,376 entries.
const LabSpec& largeLab() {
   static const LabSpec s = evpnLab("evpn-encap-16k", 4094);
   return s;
}
const LabSpec& smallLab1k() {
   static const LabSpec s = evpnLab("evpn-encap-1k", 256);
   return s;
}

// The entity and the ISEM reader taken from its shadow, kept together so that a lookup needs no
// set-up.
struct Decoder {
   VT::CliHelper::Ptr entity;
   VT::SemShadowTableReader::Ptr isem;
};

// One decoder for each lab name, built at the first request and reused by later runs. The name
// alone is the key, so two specs must not share one. The reference stays good as other labs are
// added, since a std::map does not move its elements.
const Decoder& decoderOf(const Lab& lab) {
   static std::map<std::string, Decoder> decoders;
   Decoder& d = decoders[lab.spec.name];
   if (!d.entity) {
      d.entity = labEntity(publishedLab(lab.spec), -1);
      d.isem = VT::semReader(d.entity->semShadow(), VT::semKeyType::isemInAc);
   }
   return d;
}

// One interface of one VLAN on one FAP, which may print as several rows. vlan is the EVPN VLAN,
// not the VLAN id used in the lookup, and the two can differ for a subinterface. The member counts
// stay 0 for a plain port, so they compare equal and its text row gets no '*'.
struct Entry {
   std::uint8_t fap = 0;
   std::uint16_t vlan = 0;
   Zonet::IntfId intf;
   std::string shortName;
   std::uint32_t vd = 0, lif = 0, tag = 0, label = 0;
   std::uint8_t tunnel = 0;
   std::uint32_t programmed = 0, configured = 0;
};

// The port's FAP and VLAN domain; false without a system port.
bool portOf(const Lab& lab, const Zonet::IntfId& port, std::uint8_t& fap, std::uint32_t& vd) {
   const auto& ports = lab.velkSystemStatus->systemPhyPort();
   const auto found = ports.find(port);
   if (found == ports.end() || found->second == Hardware::Velk::systemPhyPortIdNone) return false;
   const Hardware::Velk::PortMap map = lab.velkSystemStatus->portMap(found->second);
   // An invalid port map counts as no port. Both outputs are written only past this point, so a
   // false return leaves them as they were.
   if (map.isInvalid()) return false;
   const auto* data = lab.vlanDomainStatus->vlanDomain(map);
   // A port without VLAN domain data still succeeds, with domain 0.
   vd = data ? data->ingressVlanDomain : 0;
   fap = TolmAccel::FapId::fromVelk(map.fapId).value();
   return true;
}

// The in-LIF of (port, vid); false when the port has no programmed entry.
bool decode(const Lab& lab, const Decoder& d, const Zonet::IntfId& port, std::uint16_t vid,
            Entry& e) {
   // A subinterface is looked up by its parent, and its own VLAN id enters through vid instead.
   if (!portOf(lab, Zonet::parentIntfIdIfSubIntf(port), e.fap, e.vd)) return false;
   // The first key word holds the VLAN domain in bits 0-8, a fixed bit 10 and the VLAN id from bit
   // 11. Domain 5 and VLAN 100 give 0x5 | 0x400 | 0x32000 = 0x32405.
   VT::ISemKeyInAc key((e.vd & 0x1ffu) | 0x400u | ((vid & 0xfffu) << 11), 0, 0, 0,
                       VT::semKeyType::isemInAc);
   const VT::SemPayload in = d.isem->payload(TolmAccel::FapId(e.fap), key);
   // A default payload means the ISEM has no entry for this key on the FAP.
   if (in.isDefault()) return false;
   e.lif = VT::semPayloadBasic(in).result();
   const VT::AradLifEntry lif = d.entity->lifShadow()->lifEntry(VT::VelkLifIndex(e.lif, 2));
   if (lif.lifType() != VT::AradLifEntry::lifTypeAc) return false;
   // The tag is bits 48-59 of dword0. In dword2 the tunnel byte is bits 20-27 and the label bits
   // 0-19: 0x08312345 gives tunnel 0x83 and label 0x12345.
   e.tag = static_cast<std::uint32_t>(lif.dword0() >> 48) & 0xfffu;
   e.tunnel = static_cast<std::uint8_t>(lif.dword2() >> 20);
   e.label = static_cast<std::uint32_t>(lif.dword2()) & 0xfffffu;
   return true;
}

// Collects the entries in three steps: find each EVPN VLAN's interfaces, decode a plain port
// directly or fold a port-channel's members into one entry per FAP, then sort. VLANs without
// configuration and ports without a programmed entry drop out.
std::vector<Entry> gather(const Lab& lab) {
   const Decoder& d = decoderOf(lab);
   std::vector<Entry> entries;
   for (const auto& [vlanId, dot1q] : lab.evpnStatus->vlanToDot1q()) {
      const auto config = lab.bridgingConfig->vlanConfig(vlanId);
      if (!config) continue;
      const std::uint16_t vlan = vlanId.value();
      for (const auto& [intf, port] : config->intf()) {
         std::uint16_t vid = vlan;
         // A subinterface is matched on its own configured VLAN id, though its row still shows the
         // EVPN VLAN.
         if (intf.isSubIntf()) vid = lab.subIntfConfigDir->intfConfig(intf)->vlanId().value();
         // Asking for the parent lets a subinterface of a port-channel find that port-channel's
         // members.
         const auto lag = lab.ethLagIntfStatusDir->intfStatus(Zonet::parentIntfIdIfSubIntf(intf));
         if (!lag) {
            Entry e;
            if (!decode(lab, d, intf, vid, e)) continue;
            e.vlan = vlan;
            e.intf = intf;
            e.shortName = intf.shortName();
            entries.push_back(std::move(e));
            continue;
         }
         // Per FAP: the last programmed member and the counts.
         const std::size_t first = entries.size();
         for (const auto& [id, member] : lag->member()) {
            Entry e;
            const bool programmed = decode(lab, d, member->intfId(), vid, e);
            // decode fails both for a port with no system port and for one with no programmed
            // entry. Asking portOf again tells them apart: the first is skipped, the second still
            // counts as configured on its FAP.
            if (!programmed && !portOf(lab, member->intfId(), e.fap, e.vd)) continue;
            auto same = std::find_if(entries.begin() + static_cast<std::ptrdiff_t>(first),
                                     entries.end(), [&](const Entry& o) { return o.fap == e.fap; });
            if (same == entries.end()) {
               Entry counted;
               counted.fap = e.fap;
               entries.push_back(counted);
               same = entries.end() - 1;
            }
            ++same->configured;
            if (!programmed) continue;
            // The assignment below replaces the whole entry, counters included, so they are saved
            // first and put back after. With members A programmed, B not and C programmed on one
            // FAP, the entry ends with C's in-LIF and the counts 2:3.
            const std::uint32_t p = same->programmed + 1, c = same->configured;
            *same = std::move(e);
            same->programmed = p;
            same->configured = c;
            same->vlan = vlan;
            same->intf = intf;
         }
         // FAPs where no member is programmed give no row.
         entries.erase(
             std::remove_if(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end(),
                            [](const Entry& e) { return e.programmed == 0; }),
             entries.end());
         // Set after the loop, because each programmed member's assignment would have overwritten
         // it.
         for (std::size_t i = first; i < entries.size(); ++i)
            entries[i].shortName = intf.shortName();
      }
   }
   // Both writers open a new FAP or VLAN group by comparing an entry with the one before it, so
   // they rely on this order.
   std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return std::tie(a.fap, a.vlan, a.intf) < std::tie(b.fap, b.vlan, b.intf);
   });
   return entries;
}

const char legend[] =
    "For a port-channel, the numbers in the parentheses separated by a colon\n"
    "represent the count of active members and configured members on the FAP\n"
    "respectively. '*' at the beginning of the line indicates the\n"
    "port-channel has inactive members.\n\n";
const char header[] =
    "VLAN    Intf            VlanDomain      LifBank   LifIndex  VlanTag   TunnelId   EsiLabel \n";

// Pads a cell to width, counted from start. A longer cell is not cut; it shifts the rest of its
// row.
char* padded(char* out, const char* start, std::size_t width) {
   for (std::size_t n = static_cast<std::size_t>(out - start); n < width; ++n) *out++ = ' ';
   return out;
}
char* number(char* out, std::uint64_t v, std::size_t width) {
   char* start = out;
   out = putDigits(out, v, 0, ' ');
   return padded(out, start, width);
}
char* text(char* out, std::string_view t, std::size_t width) {
   char* start = out;
   out = std::copy(t.begin(), t.end(), out);
   return padded(out, start, width);
}
// Writes k as a JSON key with its colon. Nothing is escaped, so k must hold no quote or backslash.
char* key(char* out, std::string_view k) {
   *out++ = '"';
   out = std::copy(k.begin(), k.end(), out);
   return putText(out, "\":");
}

// Calls each(tunnelId) for each row of the entry.
template <class Each>
void forEachRow(const Entry& e, Each each) {
   // With bit 7 set, the low seven bits are a set of tunnels, bit n standing for id n + 1: 0x83
   // gives rows for 1 and 2, and 0x80 alone gives none. Otherwise the byte is a single id, 0
   // included.
   if (e.tunnel & 0x80u) {
      for (unsigned bit = 0; bit < 7; ++bit)
         if (e.tunnel & (1u << bit)) each(static_cast<std::uint8_t>(bit + 1));
      return;
   }
   each(e.tunnel);
}

void textRows(const std::vector<Entry>& entries, const Lab& lab, HandBuffer& out) {
   // Without entries the text is empty, legend and final newline included; the JSON writer still
   // prints its outer objects.
   if (entries.empty()) return;
   char* at = out.room(sizeof legend);
   out.done(putText(at, legend));
   for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      if (i == 0 || entries[i - 1].fap != e.fap) {
         if (i != 0) {
            at = out.room(1);
            *at++ = '\n';
            out.done(at);
         }
         const std::string& name = lab.velkSystemStatus->fap().at(e.fap);
         // Room for the name, the \":\\n\" after it and the header.
         at = out.room(name.size() + 2 + sizeof header);
         at = std::copy(name.begin(), name.end(), at);
         at = putText(at, ":\n");
         out.done(putText(at, header));
      }
      const bool po = e.shortName.starts_with("Po");
      forEachRow(e, [&](std::uint8_t tunnel) {
         char* row = out.room(256);
         char* start = row;
         *row++ = e.programmed == e.configured ? ' ' : '*';
         row = putDigits(row, e.vlan, 0, ' ');
         // Padding is counted from the marker, so '*' or its blank takes one of the seven columns.
         row = padded(row, start, 7);
         *row++ = ' ';
         char* cell = row;
         row = std::copy(e.shortName.begin(), e.shortName.end(), row);
         if (po) {
            row = putText(row, " (");
            row = putDigits(row, e.programmed, 0, ' ');
            *row++ = ':';
            row = putDigits(row, e.configured, 0, ' ');
            *row++ = ')';
         }
         row = padded(row, cell, 16);
         row = number(row, e.vd, 15);
         *row++ = ' ';
         row = number(row, 2, 9);
         *row++ = ' ';
         row = number(row, e.lif, 10);
         row = e.tag ? number(row, e.tag, 10) : text(row, "-", 10);
         if (e.label) {
            row = number(row, tunnel, 10);
            *row++ = ' ';
            row = number(row, e.label, 9);
         } else {
            // A zero label hides the tunnel as well. The 11 columns cover the tunnel cell's 10 and
            // the blank after it, which keeps the label column in line.
            row = text(row, "-", 11);
            row = text(row, "-", 9);
         }
         *row++ = '\n';
         out.done(row);
      });
   }
   at = out.room(1);
   *at++ = '\n';
   out.done(at);
}

void jsonRows(const std::vector<Entry>& entries, const Lab& lab, HandBuffer& out) {
   char* at = out.room(16);
   out.done(putText(at, "{\"faps\":{"));
   for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      const bool newFap = i == 0 || entries[i - 1].fap != e.fap;
      // A new FAP also starts a new VLAN object, even when the VLAN number repeats: the last VLAN
      // of one FAP may be the first of the next.
      const bool newVlan = newFap || entries[i - 1].vlan != e.vlan;
      at = out.room(512);
      // The previous interface has already closed its own array and object. A new FAP then closes
      // four levels: interfaces, the VLAN, vlans and the FAP. A new VLAN closes only the first
      // two.
      if (i != 0) {
         if (newFap)
            at = putText(at, "}}}},");
         else if (newVlan)
            at = putText(at, "}},");
         else
            *at++ = ',';
      }
      if (newFap) {
         at = key(at, lab.velkSystemStatus->fap().at(e.fap));
         at = putText(at, "{\"vlans\":{");
      }
      if (newVlan) {
         *at++ = '"';
         at = putDigits(at, e.vlan, 0, ' ');
         at = putText(at, "\":{\"interfaces\":{");
      }
      at = key(at, e.intf.stringValue());
      at = putText(at, "{\"intfEntries\":[");
      bool firstRow = true;
      forEachRow(e, [&](std::uint8_t tunnel) {
         if (!firstRow) *at++ = ',';
         firstRow = false;
         *at++ = '{';
         if (e.shortName.starts_with("Po")) {
            at = key(at, "numProgrammedMembers");
            at = putDigits(at, e.programmed, 0, ' ');
            *at++ = ',';
            at = key(at, "numConfiguredMembers");
            at = putDigits(at, e.configured, 0, ' ');
            *at++ = ',';
         }
         at = key(at, "vlanDomain");
         at = putDigits(at, e.vd, 0, ' ');
         at = putText(at, ",\"lifBank\":2,");
         at = key(at, "lifIndex");
         at = putDigits(at, e.lif, 0, ' ');
         // Zero fields are left out here, where the text shows \"-\".
         if (e.tag) {
            at = putText(at, ",\"vlanTag\":");
            at = putDigits(at, e.tag, 0, ' ');
         }
         if (e.label) {
            at = putText(at, ",\"tunnelId\":");
            at = putDigits(at, tunnel, 0, ' ');
            at = putText(at, ",\"esiLabel\":");
            at = putDigits(at, e.label, 0, ' ');
         }
         *at++ = '}';
      });
      at = putText(at, "]}");
      out.done(at);
   }
   at = out.room(16);
   // The four levels still open after the last entry, absent when there was none: an empty list
   // gives {\"faps\":{}}.
   if (!entries.empty()) at = putText(at, "}}}}");
   out.done(putText(at, "}}\n"));
}

// Gathers afresh on each call, so the hand side's cost includes the lookups and the sort, not just
// the writing. Any format other than text is written as JSON.
void handEvpnMplsEncap(const Lab& lab, Agent::OutputFormat format, int fd) {
   const std::vector<Entry> entries = gather(lab);
   HandBuffer out(fd);
   if (format == Agent::OutputFormat::formatText)
      textRows(entries, lab, out);
   else
      jsonRows(entries, lab, out);
}

// The growth limit is 16 times the entries by the sort's log factor: from about 2^10 to 2^14
// entries, 16 * 14 / 10 = 22.4. The small lab comes before the large one, and as both have one
// type, the compiler would not notice a swap.
const bool evpnMplsEncap = requireViewRatios({"evpn_mpls_encap",
                                              "evpnMplsEncap",
                                              handEvpnMplsEncap,
                                              3.0,
                                              3.0,
                                              22.4,
                                              {},
                                              "16k_vs_1k",
                                              smallLab1k(),
                                              largeLab()});

}  // namespace

}  // namespace velkbench
