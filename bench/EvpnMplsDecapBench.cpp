// mvpnDecap and evpnMplsDecap (both tables) as text on a Jericho2 lab of a
// 262,144-entry ISEM holding 65,536 key-type-6 labels, 16,384 of each kind
// (MVPN, EVPN-MPLS Layer 2, Layer 3, another in-LIF type) on 131,072 in-LIFs,
// against the same rows written by hand from the lab's labels; and their
// growth from the lab of 1,024 labels of each kind.
//
// Limits. The hand writer takes each row's fields as the lab made them and
// writes its cells with a few stores each. The views walk the 65,536 labels,
// read an in-LIF for each, sort what they keep (the walk meets the labels out
// of order), name the RIFs through the process-wide map and write every row
// through the printer: 3. Growth: 16 times the rows, sorted: 22.4.
#include <cstdint>
#include <string>
#include <string_view>

#include "HandFormat.h"
#include "LabMplsDecap.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using velklab::LabSpec;
using velklab::MplsDecapKind;
using velklab::MplsDecapLabel;

LabSpec mplsDecapLab(std::string name, std::uint32_t perKind) {
   LabSpec s;
   s.name = std::move(name);
   s.semEntries = 16 * perKind - 4 * perKind;  // the other ISEM entries: attachment circuits
   s.inLifsPerBank = 8 * perKind;
   s.inLifBanks = {3};
   s.mplsDecapLabels = perKind;
   return s;
}

char* put(char* out, std::string_view s) {
   for (const char c : s) *out++ = c;
   return out;
}

// v left-justified in width columns, then one blank.
char* left(char* out, std::uint64_t v, int width) {
   char* const start = out;
   out = putDigits(out, v, 0, ' ');
   while (out - start < width) *out++ = ' ';
   *out++ = ' ';
   return out;
}
char* left(char* out, std::string_view s, std::size_t width) {
   out = put(out, s);
   for (std::size_t n = s.size(); n < width; ++n) *out++ = ' ';
   *out++ = ' ';
   return out;
}

void handMvpn(const velklab::Lab& lab, Agent::OutputFormat, int fd) {
   HandBuffer b(fd);
   b.done(put(b.room(128),
              "      Label     LifIndex     PMSI VLAN\n"
              "----------- ------------ -------------\n"));
   for (std::uint32_t n = 0; n < 4 * lab.spec.mplsDecapLabels; ++n) {
      if (velklab::mplsDecapKind(n) != MplsDecapKind::mvpn) continue;
      const MplsDecapLabel l = velklab::mplsDecapLabel(n);
      char* out = b.room(64);
      out = putDigits(out, l.label, 11, ' ');
      *out++ = ' ';
      out = putDigits(out, l.lif, 12, ' ');
      *out++ = ' ';
      out = putDigits(out, (l.entry.dword0() >> 2) & 0xffff, 13, ' ');
      *out++ = '\n';
      b.done(out);
   }
   b.done(put(b.room(1), "\n"));
}

void handEvpn(const velklab::Lab& lab, Agent::OutputFormat, int fd) {
   HandBuffer b(fd);
   const std::uint32_t labels = 4 * lab.spec.mplsDecapLabels;
   b.done(put(b.room(256),
              "L2 Decap Information\n"
              "----------------------\n"
              "Label     Type   BOS    InnerTag  VLAN      Destination  LifBank   LifIndex  "
              "InLifProfile\n"));
   b.done(put(b.room(128), std::string(89, '-') + "\n"));
   for (std::uint32_t n = 0; n < labels; ++n) {
      if (velklab::mplsDecapKind(n) != MplsDecapKind::l2) continue;
      const MplsDecapLabel l = velklab::mplsDecapLabel(n);
      const std::uint32_t i = n / 4;
      const bool imet = i % 4 == 0 || i % 4 == 3;
      char* out = b.room(128);
      out = left(out, l.label, 9);
      out = left(out, imet ? "IMET" : "EVPN", 6);
      out = left(out, 0, 6);
      out = l.innerTag ? left(out, l.innerTag, 9) : left(out, "-", 9);
      out = left(out, 1 + i % 4094, 9);
      out = imet ? left(out, i + 1, 12) : left(out, "-", 12);
      out = left(out, 3, 9);
      out = left(out, l.lif, 9);
      out = left(out, i % 16, 9);
      out[-1] = '\n';
      b.done(out);
   }
   b.done(put(b.room(256),
              "\nL3 Decap Information\n"
              "----------------------\n"
              "Label     VrfName   PayloadType     LifBank   LifIndex  RifIndex\n"));
   b.done(put(b.room(128), std::string(76, '-') + "\n"));
   for (std::uint32_t n = 0; n < labels; ++n) {
      if (velklab::mplsDecapKind(n) != MplsDecapKind::l3) continue;
      const MplsDecapLabel l = velklab::mplsDecapLabel(n);
      const std::uint32_t rif = n / 4 % 8192;
      char* out = b.room(192);
      out = left(out, l.label, 9);
      out = left(out, velklab::mplsDecapVrfName(rif), 9);
      out = left(out, l.bos ? "IPv4/IPv6" : "MPLS", 15);
      out = left(out, 3, 9);
      out = left(out, l.lif, 9);
      out = left(out, rif, 9);
      out[-1] = '\n';
      b.done(out);
   }
   b.done(put(b.room(1), "\n"));
}

// The selector before the format: both tables.
std::vector<void*> bothTables(std::uint8_t& format) {
   static std::uint8_t selector = 0;
   return {&selector, &format};
}

const LabSpec large = mplsDecapLab("mpls-decap-16k", 16384);
const LabSpec small = mplsDecapLab("mpls-decap-1k", 1024);
constexpr auto text = Agent::OutputFormat::formatText;

const bool mvpnText =
    requireViewRatio("mvpn_decap_text_vs_hand", "mvpnDecap", handMvpn, text, large, 3.0);
const bool mvpnGrowth = requireViewGrowth("mvpn_decap_growth_16k_vs_1k", "mvpnDecap", handMvpn,
                                          text, large, small, 22.4);
const bool evpnText = requireViewRatio("evpn_mpls_decap_text_vs_hand", "evpnMplsDecap", handEvpn,
                                       text, large, 3.0, bothTables);
const bool evpnGrowth = requireViewGrowth("evpn_mpls_decap_growth_16k_vs_1k", "evpnMplsDecap",
                                          handEvpn, text, large, small, 22.4, bothTables);

}  // namespace

}  // namespace velkbench
