// vrfSelectionInLif on a lab whose bank 3 holds 32,768 VRF-selection in-LIFs
// (the whole range the view walks) against the same rows written by hand from
// the lab's entries, and its growth from 2,048 kept among 32,768 walked.
//
// Limits. The hand writer takes each kept entry's fields as the lab made them
// and writes its bytes with a few stores per cell. The view reads all 32,768
// entries out of the chunk and keeps the VRF-selection ones; then, in text, it
// forms the three VRF cells as texts and writes each row through the printer
// in one call, and in JSON it writes each entry as a dictionary entry of six
// members through seven printer calls: 3 for both formats. Growth: the walk is
// the same on both labs and the rows 16 times as many; the row cost is
// linear, 20 leaves room for the walk weighing less.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "HandFormat.h"
#include "LabVrfInLifs.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using velklab::LabSpec;

// A Jericho2 lab of bank 3's first 32,768 in-LIFs, kept of them VRF-selection
// ones; nothing else the view reads.
LabSpec vrfInLifLab(std::string name, std::uint32_t kept) {
   LabSpec s;
   s.name = std::move(name);
   s.inLifsPerBank = 0x8000;
   s.inLifBanks = {};
   s.vrfSelectionInLifs = kept;
   return s;
}

char* put(char* out, std::string_view s) {
   return std::copy(s.begin(), s.end(), out);
}

const char* action(std::uint32_t lifType) {
   switch (lifType) {
      case 20:
         return "S";
      case 28:
         return "SS";
      case 30:
         return "SD";
      default:
         return "NOP";
   }
}

char* vrfCell(char* out, std::uint16_t vrf) {
   return vrf == 0xffff ? put(out, "-") : putDigits(out, vrf, 0, ' ');
}

char* number(char* out, std::string_view comma, std::string_view key, std::uint32_t v) {
   out = put(out, comma);
   *out++ = '"';
   out = put(out, key);
   out = put(out, "\":");
   return putDigits(out, v, 0, ' ');
}

void handVrfInLifs(const velklab::Lab& lab, Agent::OutputFormat format, int fd) {
   const LabSpec& spec = lab.spec;
   HandBuffer b(fd);
   const bool text = format == Agent::OutputFormat::formatText;
   if (text) {
      b.done(put(b.room(256),
                 "InLIF  InLIF  VRF List   InLIF  VrfAction\n"
                 " Bank  Index           Profile       Type\n"
                 "----- ------ --------- ------- ----------\n"));
   } else {
      b.done(put(b.room(32), "{\"banks\":{"));
   }
   bool any = false;
   for (std::uint32_t i = 0; i < spec.inLifsPerBank; ++i) {
      if (!velklab::vrfInLifKept(spec, i)) continue;
      const Hardware::VelkTunnel::AradLifEntry e = velklab::vrfInLifEntry(spec, i);
      const Hardware::VelkTunnel::LifVrfSelection v = e.vrfSelection();
      char* out = b.room(256);
      if (text) {
         out = putDigits(out, 3, 5, ' ');
         *out++ = ' ';
         out = putDigits(out, i, 6, ' ');
         *out++ = ' ';
         char list[24];
         char* l = vrfCell(list, v.lemVrf);
         *l++ = ',';
         l = vrfCell(l, v.teVrf);
         *l++ = ',';
         l = vrfCell(l, v.fallbackVrf);
         for (auto n = l - list; n < 9; ++n) *out++ = ' ';
         out = std::copy(list, l, out);
         *out++ = ' ';
         out = putDigits(out, v.inLifProfile, 7, ' ');
         *out++ = ' ';
         const std::string_view a = action(e.lifType());
         for (auto n = a.size(); n < 10; ++n) *out++ = ' ';
         out = put(out, a);
         *out++ = '\n';
      } else {
         out = put(out, any ? ",\"" : "\"3\":{\"inLifs\":{\"");
         out = putDigits(out, i, 0, ' ');
         out = put(out, "\":{");
         out = number(out, "", "bank", 3);
         out = number(out, ",", "lifIndex", i);
         out = number(out, ",", "lemVrf", v.lemVrf);
         out = number(out, ",", "teVrf", v.teVrf);
         out = number(out, ",", "fallbackVrf", v.fallbackVrf);
         out = number(out, ",", "inLifProfile", v.inLifProfile);
         *out++ = '}';
      }
      b.done(out);
      any = true;
   }
   if (!text) b.done(put(b.room(16), any ? "}}}}\n" : "}}\n"));
}

const LabSpec fullInLifs = vrfInLifLab("vrf-inlif-32k", 0x8000);

const bool vrfInLif = requireViewRatios({.name = "vrf_inlif",
                                         .member = "vrfSelectionInLif",
                                         .hand = handVrfInLifs,
                                         .textLimit = 3.0,
                                         .jsonLimit = 3.0,
                                         .growthLimit = 20.0,
                                         .growthFrom = vrfInLifLab("vrf-inlif-2k", 2048),
                                         .lab = fullInLifs,
                                         .growthRatio = "vrf_inlif_growth"});

}  // namespace

}  // namespace velkbench
