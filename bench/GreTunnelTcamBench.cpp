// greTunnelTcamEntries on a lab of 49,152 GRE entries (all 12 banks of the
// tunnel-termination TCAM granted to database 70) over 4,096 VRFs, against
// the same rows written by hand from the lab's entries, and its growth from
// 3,072 entries over the same VRFs.
//
// Limits. The hand writer takes each row's fields as the lab made them and
// appends its cells to a reserved text. The view fills both VRF maps, reads
// each entry and its action out of the chunk, converts the action to an in-LIF
// and reads that (each read checking the table's header), looks up both names
// in the process-wide maps and writes the row cell by cell: 3. Growth: the row
// cost is linear and the maps' lookups logarithmic in the VRFs, which both labs
// share; their fill is the small lab's fixed cost: 20 for 16 times the entries.
#include <cstdint>
#include <string>
#include <string_view>

#include "HandFormat.h"
#include "LabGre.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using velklab::LabSpec;

// A Jericho2 lab of only the GRE view's objects: the TCAM's entries, their
// in-LIFs in bank 3 and the 4,096 VRFs.
LabSpec greLab(std::string name, std::uint32_t entriesPerBank) {
   LabSpec s;
   s.name = std::move(name);
   s.greEntriesPerBank = entriesPerBank;
   s.greVrfs = 4096;
   s.inLifBanks = {};
   s.inLifsPerBank = velklab::greLabEntries(s);
   return s;
}

void padded(std::string& out, std::string_view text, std::size_t width) {
   out += text;
   if (text.size() < width) out.append(width - text.size(), ' ');
}

void dotted(std::string& out, std::uint32_t v, std::size_t width) {
   char cell[16];
   char* c = cell;
   for (int shift = 24; shift >= 0; shift -= 8) {
      c = putDigits(c, (v >> shift) & 0xff, 0, ' ');
      if (shift) *c++ = '.';
   }
   padded(out, std::string_view(cell, static_cast<std::size_t>(c - cell)), width);
}

// "0x" and the digits, the digits left-justified in 7.
void hexCell(std::string& out, std::uint32_t v) {
   int digits = 1;
   while (digits < 8 && v >> (4 * digits)) ++digits;
   char cell[8];
   out += "0x";
   padded(out, std::string_view(cell, static_cast<std::size_t>(putHex(cell, v, digits) - cell)), 7);
}

std::string handGre(const velklab::Lab& lab) {
   const LabSpec& spec = lab.spec;
   std::string out;
   out.reserve(std::size_t{velklab::greLabEntries(spec)} * 128);
   for (std::uint8_t bank = 0; bank < 12; ++bank) {
      for (std::uint32_t i = 0; i < spec.greEntriesPerBank; ++i) {
         const std::uint32_t k = velklab::greLabIndex(spec, bank, i);
         const auto e = velklab::greLabEntry(spec, bank, i);
         dotted(out, e.source.value(), 18);
         out += ' ';
         dotted(out, e.destination.value(), 20);
         out += ' ';
         padded(out, velklab::greVrfName(e.underlayVrfId - velklab::greVrfId(0)), 14);
         out += ' ';
         hexCell(out, velklab::greLabAction(k));
         out += ' ';
         char data[24];
         padded(out,
                std::string_view(data, static_cast<std::size_t>(
                                           putDigits(data, velklab::greLabData(k), 0, ' ') - data)),
                8);
         out += ' ';
         const std::uint16_t rif = velklab::greLabRif(spec, k);
         padded(out, velklab::greVrfName(rif), 14);
         out += ' ';
         hexCell(out, rif);
         out += '\n';
      }
   }
   return out;
}

const LabSpec fullGre = greLab("gre-48k", 4096);

const bool greText =
    requireTextViewRatio("gre_text_vs_hand", "greTunnelTcamEntries", handGre, 3.0, fullGre);
const bool greGrowth = requireTextViewGrowth("gre_growth", "greTunnelTcamEntries", handGre, fullGre,
                                             greLab("gre-3k", 256), 20.0);

}  // namespace

}  // namespace velkbench
