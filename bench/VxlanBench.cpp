// The VXLAN maps and the VTEP-to-FEC view on the full lab (LabVxlan.h)
// against the same rows written by hand.
//
// Limits. The hand writers decode the rows from the lab's positions and write
// each with a few stores; the views walk the exact-match tables, read an
// in-LIF per row (VNIs on Jericho2, VTEPs) or an ISID entry per VSI, and
// write each row cell by cell in place. Both sides build their text in a
// string. The reads, each checked against the chunk, cost about as much as
// the hand writer's row, the cells about as much again: 3 for each table.
// - vtep_to_fec_16k_vs_1k: 16,384 IPv4 and IPv6 VTEPs against 1,024 of each
//   (and 256 high parts against 16), n log n: 16 x log 16,384 / log 1,024.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HandFormat.h"
#include "LabVxlan.h"
#include "ViewBench.h"
#include "Zonet/IpGenAddr.h"

namespace velkbench {

namespace {

using velklab::Lab;
using velklab::LabSpec;

bool jericho(const LabSpec& spec) {
   return spec.fapType == Hardware::Velk::fapTypeJericho;
}

// Appends the row written into a stack buffer.
template <class Write>
void appendRow(std::string& text, Write write) {
   char row[160];
   text.append(row, write(row));
}

std::string handVniToVsi(const Lab& lab) {
   const LabSpec& spec = lab.spec;
   std::vector<std::pair<std::uint32_t, std::uint16_t>> pairs;
   pairs.reserve(spec.vxlanVnis);
   for (std::uint32_t i = 0; i < spec.vxlanVnis; ++i) {
      const auto vsi = jericho(spec) ? static_cast<std::uint16_t>(velklab::vniInLif(spec, i))
                                     : velklab::vniVsi(i);
      pairs.emplace_back(velklab::vxlanVni(i), vsi);
   }
   std::sort(pairs.begin(), pairs.end());
   std::string text;
   for (const auto& [vni, vsi] : pairs) {
      appendRow(text, [&](char* row) {
         char* out = row;
         *out++ = ' ';
         out = putDigits(out, vni, 11, ' ');
         out = putText(out, " | ");
         out = putDigits(out, vsi, 4, ' ');
         *out++ = '\n';
         return out - row;
      });
   }
   return text;
}

std::string handVsiToVniGen3(const Lab& lab) {
   std::string text;
   for (std::uint32_t vsi = 0; vsi < lab.spec.vxlanIsidVsis; ++vsi) {
      std::uint32_t vni = velklab::isidVni(vsi);
      if (vni == 0 && !(vsi >= 1 && vsi <= 4094 && velklab::vlanWithVni0(vsi))) continue;
      appendRow(text, [&](char* row) {
         char* out = row;
         *out++ = ' ';
         out = putDigits(out, vsi, 4, ' ');
         out = putText(out, " | ");
         out = putDigits(out, vni, 11, ' ');
         *out++ = '\n';
         return out - row;
      });
   }
   return text;
}

// In the table's key order: every VSI of domain 0, then of domain 1.
std::string handVsiToVniGen4(const Lab& lab) {
   std::string text;
   for (std::uint32_t domain : {0u, 1u}) {
      for (std::uint32_t i = domain; i < lab.spec.vxlanEsemVsis; i += 2) {
         appendRow(text, [&](char* row) {
            char* out = row;
            *out++ = ' ';
            out = putDigits(out, i / 2, 5, ' ');
            out = putText(out, " | ");
            out = putDigits(out, domain, 2, ' ');
            out = putText(out, " | ");
            out = putDigits(out, velklab::esemVni(i), 11, ' ');
            out = putText(out, " | ");
            out = putDigits(out, i % 8, 14, ' ');
            *out++ = '\n';
            return out - row;
         });
      }
   }
   return text;
}

void appendVtepRow(std::string& text, const LabSpec& spec, const std::string& address,
                   std::uint32_t i) {
   const Hardware::VelkTunnel::AradLifEntry lif = velklab::vtepLifEntry(i);
   const std::uint64_t d0 = lif.dword0();
   appendRow(text, [&](char* row) {
      char* out = row;
      for (std::size_t n = address.size(); n < 42; ++n) *out++ = ' ';
      out = std::copy(address.begin(), address.end(), out);
      out = putText(out, " | ");
      out = putDigits(out, lif.dword1() & 0x1fffff, 7, ' ');
      out = putText(out, " | ");
      out = putDigits(out, velklab::vtepInLif(spec, i), 6, ' ');
      out = putText(out, " | ");
      if (jericho(spec)) {
         const std::uint64_t profile = (d0 >> 3) & 0xf;
         out = putDigits(out, (d0 >> 11) & 0x3ffff, 8, ' ');
         out = putText(out, " | ");
         out = putDigits(out, d0 & 1, 11, ' ');
         out = putText(out, " | ");
         out = putDigits(out, profile, 12, ' ');
         out = putText(out, profile == 15 ? " |  enabled\n" : " | disabled\n");
      } else {
         out = putDigits(out, lif.dword4() & 0x3fffff, 8, ' ');
         out = putText(out, " |      -      | ");
         out = putDigits(out, (d0 >> 49) & 0xff, 12, ' ');
         out = putText(out, (d0 >> 40) & 1 ? " |  enabled\n" : " | disabled\n");
      }
      return out - row;
   });
}

std::string handVtepToFec(const Lab& lab) {
   const LabSpec& spec = lab.spec;
   std::string text;
   for (std::uint32_t i = 0; i < spec.vxlanIpv4Vteps; ++i)
      appendVtepRow(text, spec, Zonet::IpGenAddr(Zonet::IpAddr(velklab::vtepIpv4(i))).stringValue(),
                    i);
   for (std::uint32_t i = 0; i < spec.vxlanIpv6Vteps; ++i) {
      const Zonet::IpGenAddr address(Zonet::Ip6Addr::fromWords(
          0x20010000u | velklab::vtepCompressionId(spec, i), 0, 0, i + 1));
      appendVtepRow(text, spec, address.stringValue(), i);
   }
   return text;
}

// The full lab with 1,024 VTEPs of each family over 16 high parts.
LabSpec vteps1k() {
   LabSpec s = velklab::fullLab();
   s.name = "vteps1k";
   s.vxlanIpv4Vteps = s.vxlanIpv6Vteps = 1024;
   s.vxlanIpv6HighParts = 16;
   return s;
}

const bool vniToVsi =
    requireTextViewRatio("vni_to_vsi_table_vs_hand", "vniToVsiTable", handVniToVsi, 3.0);
const bool vtepToFec =
    requireTextViewRatio("vtep_to_fec_table_vs_hand", "vtepToFecTable", handVtepToFec, 3.0);
const bool gen3 =
    requireTextViewRatio("vsi_to_vni_gen3_vs_hand", "vsiToVniTableGen3", handVsiToVniGen3, 3.0);
const bool gen4 =
    requireTextViewRatio("vsi_to_vni_gen4_vs_hand", "vsiToVniTableGen4", handVsiToVniGen4, 3.0);
const bool vtepGrowth =
    requireTextViewGrowth("vtep_to_fec_16k_vs_1k", "vtepToFecTable", handVtepToFec,
                          velklab::fullLab(), vteps1k(), growthLimit(16384, 1024));

}  // namespace

}  // namespace velkbench
