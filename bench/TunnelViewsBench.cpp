// The underlay multicast routes and the decapsulation groups on their own lab
// (LabTunnel.h: 16,384 routes, 16,384 groups over key types 1 and 3, 12
// granted banks of 1,024 TCAM entries, half of them IPv6 multicast) against
// the same rows written by hand from the lab's positions.
//
// Limits. The hand writers know every row's fields and write each with a few
// stores. The views walk the exact-match tables and the TCAM banks, decode
// every entry, build each route as a value with two strings, and format the
// rows through the printer's format strings (the routes) or printf (the
// groups); the groups also go through an ordered map and read an in-LIF per
// row. Formatting costs about twice the hand writer's row, the reads and the
// map about as much again: 3 each.
// - decap_groups_16k_vs_1k: the same lab with 1,024 groups and 64 entries per
//   bank, n log n in the groups' map: 16 x log 16,384 / log 1,024.
#include <cstring>
#include <string>

#include "HandFormat.h"
#include "LabTunnel.h"
#include "ViewBench.h"
#include "Zonet/Ip6Addr.h"

namespace velkbench {

namespace {

using velklab::Lab;
using velklab::LabSpec;

constexpr std::uint32_t bankCount = 12;

// Only the parts these views read: the routes, groups and TCAM entries, and
// the termination in-LIFs of bank 3 they name.
LabSpec tunnelLab(std::uint32_t divisor, std::string name) {
   LabSpec s;
   s.name = std::move(name);
   s.fapType = Hardware::Velk::fapTypeJericho2;
   s.inLifBanks = {3};
   s.inLifsPerBank = 32768;
   s.mrouteEntries = 16384 / divisor;
   s.decapGroups = 16384 / divisor;
   s.decapTcamEntriesPerBank = 1024 / divisor;
   return s;
}

char* putDotted(char* out, std::uint32_t a) {
   for (int shift = 24; shift >= 0; shift -= 8) {
      out = putDigits(out, (a >> shift) & 0xff, 0, ' ');
      if (shift) *out++ = '.';
   }
   return out;
}

// text right-justified in width columns.
char* putRight(char* out, const char* text, std::size_t n, std::size_t width) {
   for (std::size_t i = n; i < width; ++i) *out++ = ' ';
   std::memcpy(out, text, n);
   return out + n;
}
char* putLeft(char* out, const char* text, std::size_t n, std::size_t width) {
   std::memcpy(out, text, n);
   out += n;
   for (std::size_t i = n; i < width; ++i) *out++ = ' ';
   return out;
}

std::size_t v6Text(std::uint32_t n, char* out) {
   return Zonet::Ip6Addr::fromWords(0xff0e0000u, 0, 0, n).writeText(out);
}

const char v4Section[] =
    "IPv4:\n-----\n"
    "Sip             Dip             Vlan ID    LIF Index \n"
    "--------------- --------------- ---------- ----------\n";
const char v6Section[] =
    "IPv6:\n-----\n"
    "Sip                                         Dip                                         "
    "Vlan ID    LIF Index \n"
    "------------------------------------------- ------------------------------------------- "
    "---------- ----------\n";

void handUnderlayMroute(const Lab& lab, Agent::OutputFormat format, int fd) {
   const LabSpec& spec = lab.spec;
   const std::uint32_t perBank = spec.decapTcamEntriesPerBank;
   HandBuffer buffer(fd);
   char a[16], b[16], v6[64];
   if (format == Agent::OutputFormat::formatText) {
      buffer.done(putText(buffer.room(sizeof v4Section), v4Section));
      for (std::uint32_t i = 0; i < spec.mrouteEntries; ++i) {
         const std::size_t na =
             static_cast<std::size_t>(putDotted(a, velklab::mrouteSource(i)) - a);
         const std::size_t nb = static_cast<std::size_t>(putDotted(b, velklab::mrouteGroup(i)) - b);
         char* out = putRight(buffer.room(64), a, na, 15);
         *out++ = ' ';
         out = putRight(out, b, nb, 15);
         *out++ = ' ';
         out = putDigits(out, velklab::mrouteVlan(i), 10, ' ');
         *out++ = ' ';
         out = putDigits(out, velklab::mrouteLif(i), 10, ' ');
         out = putText(out, "\n\n");
         buffer.done(out);
      }
      buffer.done(putText(buffer.room(sizeof v6Section + 1), "\n"));
      buffer.done(putText(buffer.room(sizeof v6Section), v6Section));
      for (std::uint32_t bank = 0; bank < bankCount; ++bank) {
         for (std::uint32_t j = 1; j < perBank; j += 2) {
            const std::size_t n = v6Text(bank * perBank + j, v6);
            char* out = putRight(buffer.room(128), "-", 1, 43);
            *out++ = ' ';
            out = putRight(out, v6, n, 43);
            *out++ = ' ';
            out = putRight(out, "-", 1, 10);
            *out++ = ' ';
            out = putText(out, "        22\n\n");
            buffer.done(out);
         }
      }
      return;
   }
   buffer.done(putText(buffer.room(32), "{\"underlayMrouteEntries\":["));
   for (std::uint32_t i = 0; i < spec.mrouteEntries; ++i) {
      char* out = buffer.room(128);
      if (i) *out++ = ',';
      out = putText(out, "{\"source\":\"");
      out = putDotted(out, velklab::mrouteSource(i));
      out = putText(out, "\",\"destination\":\"");
      out = putDotted(out, velklab::mrouteGroup(i));
      out = putText(out, "\",\"vlanId\":");
      out = putDigits(out, velklab::mrouteVlan(i), 0, ' ');
      out = putText(out, ",\"lifIndex\":");
      out = putDigits(out, velklab::mrouteLif(i), 0, ' ');
      *out++ = '}';
      buffer.done(out);
   }
   buffer.done(putText(buffer.room(32), "],\"underlayMrouteV6Entries\":["));
   bool first = true;
   for (std::uint32_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t j = 1; j < perBank; j += 2) {
         char* out = buffer.room(128);
         if (!first) *out++ = ',';
         first = false;
         out = putText(out, "{\"destination\":\"");
         out += v6Text(bank * perBank + j, out);
         out = putText(out, "\",\"lifIndex\":22}");
         buffer.done(out);
      }
   }
   buffer.done(putText(buffer.room(8), "]}\n"));
}

// One row: the address left-justified in 45, the LIF right-justified in 9,
// the VRF in 14.
void appendDecapRow(std::string& text, const char* address, std::size_t n, std::uint32_t lif) {
   char row[128];
   char* out = putLeft(row, address, n, 45);
   *out++ = '|';
   out = putDigits(out, lif, 9, ' ');
   out = putText(out, " |");
   out = putDigits(out, velklab::decapVrf(lif), 14, ' ');
   *out++ = '\n';
   text.append(row, static_cast<std::size_t>(out - row));
}

std::string handDecapGroups(const Lab& lab) {
   const LabSpec& spec = lab.spec;
   std::string text;
   char address[64];
   for (std::uint32_t i = 0; i < spec.decapGroups; ++i) {
      char* end = putDotted(address, velklab::decapGroupAddress(i));
      end = putText(end, "/32");
      appendDecapRow(text, address, static_cast<std::size_t>(end - address), i);
   }
   const std::uint32_t perBank = spec.decapTcamEntriesPerBank;
   for (std::uint32_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t j = 0; j < perBank; ++j) {
         const std::uint32_t n = bank * perBank + j;
         char* end = address;
         if (velklab::decapTcamIsV4(j)) {
            end = putDotted(end, (0xc6000000u + n) & 0xffffff00);
            end = putText(end, "/24");
         } else {
            end += v6Text(n, end);
            end = putText(end, "/128");
         }
         appendDecapRow(text, address, static_cast<std::size_t>(end - address),
                        velklab::tcamLif(n));
      }
   }
   return text;
}

const bool underlay = requireViewRatios({"underlay_mroute",
                                         "underlayMroute",
                                         handUnderlayMroute,
                                         3.0,
                                         3.0,
                                         16 * 1.25,
                                         {},
                                         "16k_vs_1k",
                                         tunnelLab(16, "tunnel1k"),
                                         tunnelLab(1, "tunnel")});
const bool decap = requireTextViewRatio("decap_groups_vs_hand", "decapGroups", handDecapGroups, 3.0,
                                        tunnelLab(1, "tunnel"));
const bool decapGrowth = requireTextViewGrowth("decap_groups_16k_vs_1k", "decapGroups",
                                               handDecapGroups, tunnelLab(1, "tunnel"),
                                               tunnelLab(16, "tunnel1k"), growthLimit(16384, 1024));

}  // namespace

}  // namespace velkbench
