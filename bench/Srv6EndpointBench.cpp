// The SRv6 endpoint views on a lab of their own (16,384 configured SIDs with
// counters, 12 granted banks of 1,024 type-8 TCAM entries, 16,384 uSID
// exact-match entries; the TCAM would collide with the VRF-selection view's
// entries of the full lab) against the same joined records written by hand.
//
// Limits. The hand writer takes each SID's records as the lab made them and
// writes their bytes with a few stores per cell. The views first walk the
// SID table, the TCAM banks and the exact-match table into ordered maps, then
// join them per SID and write each cell through the printer, reading the
// counter maps and the in-LIF table on the way: 3 for each. Growth: the maps
// make the work n log n in the SIDs, 16 times as many in the large lab.
#include <cstdint>
#include <string_view>

#include "HandFormat.h"
#include "LabEntries.h"
#include "LabSrv6.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using velklab::Srv6LabSid;

// Must match the number of granted TCAM banks in the lab: times the entries per bank, it gives the
// range of entry numbers that joined() accepts.
constexpr std::uint32_t bankCount = 12;

// TCAM entries are set per bank, while the exact-match table gets one entry for each SID. The
// in-LIFs sit in bank 3 alone, the bank profile() reads.
velklab::LabSpec srv6Lab(std::uint32_t sids, std::uint32_t tcamPerBank, const char* name) {
   velklab::LabSpec s;
   s.name = name;
   s.inLifsPerBank = 131072;
   s.inLifBanks = {3};
   s.srv6Sids = sids;
   s.srv6TcamEntriesPerBank = tcamPerBank;
   s.srv6IsemEntries = sids;
   return s;
}

// Defined ahead of the registrations at the end because those run during static initialization, in
// order of definition, and take these specs as arguments.
const velklab::LabSpec large = srv6Lab(16384, 1024, "srv6_16k");
// SIDs and TCAM entries per bank both shrink by 16, so the two labs differ in size but not in
// shape.
const velklab::LabSpec small = srv6Lab(1024, 64, "srv6_1k");

char* put(char* out, std::string_view s) {
   for (const char c : s) *out++ = c;
   return out;
}

// A 16-bit group in lowercase hexadecimal without leading zeros.
char* group(char* out, std::uint32_t g) {
   // Starting at one digit makes zero print as "0". Another digit is added while higher bits
   // remain: 0x1a3 leaves 0x1a, then 1, then 0, so three digits.
   int digits = 1;
   while (digits < 4 && g >> (4 * digits)) ++digits;
   return putHex(out, g, digits);
}

// The lab's SID texts: fc00:<block>:<node>::/48 with the longest zero run
// compressed.
char* sidText(char* out, std::uint32_t block, std::uint32_t node) {
   // The text already ends in a colon, so the all-zero case adds just one more to form
   // "fc00::/48". A zero block before a nonzero node is written out: block 0, node 1 gives
   // "fc00:0:1::/48".
   out = put(out, "fc00:");
   if (block == 0 && node == 0) return put(out, ":/48");
   out = group(out, block);
   if (node == 0) return put(out, "::/48");
   *out++ = ':';
   out = group(out, node);
   return put(out, "::/48");
}

// The TCAM matches on the block alone, so its prefix is a /32 that covers all the SIDs of that
// block.
char* blockText(char* out, std::uint32_t block) {
   out = put(out, "fc00:");
   if (block == 0) return put(out, ":/32");
   out = group(out, block);
   return put(out, "::/32");
}

// The code indexes the table directly and must be 0 to 7. Both ends of the table read "Unknown".
const char* behavior(std::uint8_t code) {
   static const char* const names[] = {"Unknown", "END",     "END.X",   "END.DX4",
                                       "END.DX6", "END.DT4", "END.DT6", "Unknown"};
   return names[code];
}

// The LIF, DIP and profile fields are filled in whether or not the entry exists, so a writer must
// test tcam or isem before printing them.
struct Joined {
   Srv6LabSid sid;
   std::uint32_t block, node;
   bool tcam;
   std::uint32_t tcamIndex;  // the TCAM entry's number
   std::uint32_t tcamLif, dip, tcamProfile;
   bool isem;
   std::uint32_t isemLif, isemProfile;
   std::uint64_t packets, bytes;
};

// An in-LIF past the end of the bank has no entry and yields profile 0. Otherwise the profile is
// the eight bits of dword0 starting at bit 41.
std::uint32_t profile(const velklab::LabSpec& spec, std::uint32_t lif) {
   if (lif >= spec.inLifsPerBank) return 0;
   return static_cast<std::uint32_t>(velklab::inLifEntry(3, lif).dword0() >> 41) & 0xff;
}

// Two neighbouring SIDs share a block, and so a TCAM entry, while each has its own node: SIDs 4
// and 5 both have block 2, with nodes 4 and 5.
Joined joined(const velklab::LabSpec& spec, std::uint32_t i) {
   Joined j;
   j.sid = velklab::srv6LabSid(i);
   j.block = i / 2;
   j.node = i & 0xffff;
   const std::uint32_t tcamEntries = bankCount * spec.srv6TcamEntriesPerBank;
   // The large lab has 8,192 blocks against 12,288 entries and the small one 512 against 768, so
   // in both it is the valid flag that decides.
   j.tcam = j.block < tcamEntries && velklab::srv6LabTcamEntry(j.block).valid;
   j.tcamIndex = j.block;
   j.tcamLif = velklab::srv6LabTcamLif(j.block);
   j.dip = velklab::srv6LabTcamEntry(j.block).dipIndexType;
   j.tcamProfile = profile(spec, j.tcamLif);
   // Both labs have as many exact-match entries as SIDs, so this holds for each of their SIDs.
   j.isem = j.node < spec.srv6IsemEntries;
   j.isemLif = velklab::srv6LabIsemLif(j.node);
   j.isemProfile = profile(spec, j.isemLif);
   // A counter below its baseline counts as zero, since the unsigned difference would wrap to a
   // huge number.
   const auto above = [](std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; };
   j.packets = above(j.sid.current.packets, j.sid.baseline.packets);
   j.bytes = above(j.sid.current.bytes, j.sid.baseline.bytes);
   return j;
}

// Position is the bit number in the flavors byte, here and in the text names below, so the two
// arrays must keep the same order.
constexpr const char* flavorKeys[] = {"psp", "usp", "usd", "nextCsid", "nextOnlyCsid"};
constexpr const char* flavorTexts[] = {"PSP", "USP", "USD", "NEXT-CSID", "NEXT-ONLY-CSID"};

// Only set bits are written: 0x09 gives psp and nextCsid, and 0 gives an empty object.
char* jsonFlavors(char* out, std::uint8_t flavors) {
   out = put(out, "\"flavors\":{");
   const char* comma = "";
   for (int b = 0; b < 5; ++b) {
      if (!(flavors >> b & 1)) continue;
      out = put(put(put(put(out, comma), "\""), flavorKeys[b]), "\":true");
      comma = ",";
   }
   return put(out, "}");
}

// Hexadecimal without a prefix or leading zeros, so 44 becomes "2c". Stopping at eight digits
// keeps the shift below the 32 bits of the value.
char* lifHex(char* out, std::uint32_t lif) {
   int digits = 1;
   while (digits < 8 && lif >> (4 * digits)) ++digits;
   return putHex(out, lif, digits);
}

void handDetail(const velklab::Lab& lab, Agent::OutputFormat format, int fd) {
   HandBuffer b(fd);
   const bool json = format == Agent::OutputFormat::formatJson;
   if (json) b.done(put(b.room(16), "{\"sids\":{"));
   for (std::uint32_t i = 0; i < lab.spec.srv6Sids; ++i) {
      const Joined j = joined(lab.spec, i);
      // Nothing below checks for space, so a whole record has to fit in the room asked for here. A
      // longer record needs a larger number.
      char* out = b.room(1024);
      if (json) {
         if (i) *out++ = ',';
         *out++ = '"';
         out = sidText(out, j.block, j.node);
         out = put(out, "\":{\"sids\":\"");
         out = sidText(out, j.block, j.node);
         out = put(out, "\",");
         out = jsonFlavors(out, j.sid.config.flavors);
         out = put(put(put(out, ",\"behavior\":\""), behavior(j.sid.config.endBehavior)), "\"");
         if (j.tcam) {
            // The entry number counts through the banks in turn: with 1,024 entries per bank,
            // number 1500 is bank 1, index 476.
            out = putDigits(put(out, ",\"tcamInformation\":{\"bank\":"),
                            j.tcamIndex / lab.spec.srv6TcamEntriesPerBank, 0, ' ');
            out = putDigits(put(out, ",\"index\":"), j.tcamIndex % lab.spec.srv6TcamEntriesPerBank,
                            0, ' ');
            out = put(blockText(put(out, ",\"prefix\":\""), j.block), "\"");
            out = putDigits(put(out, ",\"result\":"), j.tcamLif, 0, ' ');
            out = putDigits(put(out, ",\"dipIndexType\":"), j.dip, 0, ' ');
            out = putDigits(put(out, ",\"inLifProfile\":"), j.tcamProfile, 0, ' ');
            out = put(out, ",\"hwState\":\"Success\"}");
         } else {
            out = put(out, ",\"tcamInformation\":{\"hwState\":\"Fail\"}");
         }
         if (j.isem) {
            out = putDigits(put(out, ",\"isemInformation\":{\"csid\":"), j.node, 0, ' ');
            out = putDigits(put(out, ",\"result\":"), j.isemLif, 0, ' ');
            out = putDigits(put(out, ",\"inLifProfile\":"), j.isemProfile, 0, ' ');
            out = put(out, ",\"hwState\":\"Success\"}");
         } else {
            out = put(out, ",\"isemInformation\":{\"hwState\":\"Fail\"}");
         }
         out = putDigits(put(out, ",\"counterInformation\":{\"statObjId\":"), j.sid.statObjId, 0,
                         ' ');
         out = putDigits(put(out, ",\"totalPackets\":"), j.packets, 0, ' ');
         out = putDigits(put(out, ",\"totalBytes\":"), j.bytes, 0, ' ');
         out = put(out, "}}");
      } else {
         out = put(sidText(put(out, "SID: "), j.block, j.node), "\n  Flavor: ");
         // Without any flavor the line stays, ending after the colon and blank.
         const char* comma = "";
         for (int f = 0; f < 5; ++f) {
            if (!(j.sid.config.flavors >> f & 1)) continue;
            out = put(put(out, comma), flavorTexts[f]);
            comma = ", ";
         }
         out = put(put(put(out, "\n  Behavior: "), behavior(j.sid.config.endBehavior)), "\n");
         if (j.tcam) {
            out = putDigits(put(out, "  TCAM Details:\n    bank: "),
                            j.tcamIndex / lab.spec.srv6TcamEntriesPerBank, 0, ' ');
            out = putDigits(put(out, " index: "), j.tcamIndex % lab.spec.srv6TcamEntriesPerBank, 0,
                            ' ');
            out = blockText(put(out, "\n    Prefix: "), j.block);
            out = putDigits(put(out, " Result: "), j.tcamLif, 0, ' ');
            out = putDigits(put(out, "\n    DIP Index Type: "), j.dip, 0, ' ');
            out = putDigits(put(out, " InLif Profile: "), j.tcamProfile, 0, ' ');
            *out++ = '\n';
         } else {
            out = put(out, "  TCAM Details: Fail\n");
         }
         if (j.isem) {
            out = putDigits(put(out, "  ISEM Details:\n    CSID: "), j.node, 0, ' ');
            out = putDigits(put(out, " Result: "), j.isemLif, 0, ' ');
            out = putDigits(put(out, "\n    InLif Profile: "), j.isemProfile, 0, ' ');
            *out++ = '\n';
         } else {
            out = put(out, "  ISEM Details: Fail\n");
         }
         out = putDigits(put(out, "  Counter Details:\n    Statistic Object ID: "), j.sid.statObjId,
                         0, ' ');
         out = putDigits(put(out, "\n    Packets: "), j.packets, 0, ' ');
         out = putDigits(put(out, "\n    Bytes: "), j.bytes, 0, ' ');
         *out++ = '\n';
      }
      b.done(out);
   }
   // Closes the sids object and the outer one; the text form has no trailer.
   if (json) b.done(put(b.room(8), "}}\n"));
}

// The format is ignored: the output is JSON whatever is asked, and the brief view is registered
// for JSON alone.
void handBrief(const velklab::Lab& lab, Agent::OutputFormat, int fd) {
   HandBuffer b(fd);
   b.done(put(b.room(16), "{\"sids\":{"));
   for (std::uint32_t i = 0; i < lab.spec.srv6Sids; ++i) {
      const Joined j = joined(lab.spec, i);
      char* out = b.room(512);
      if (i) *out++ = ',';
      *out++ = '"';
      out = sidText(out, j.block, j.node);
      out = put(out, "\":{\"sids\":\"");
      out = sidText(out, j.block, j.node);
      out = put(out, "\",");
      out = jsonFlavors(out, j.sid.config.flavors);
      const std::uint8_t code = j.sid.config.endBehavior;
      out = put(put(put(out, ",\"behavior\":\""), behavior(code)), "\",\"additionalInfo\":\"");
      // END.X, END.DX4 and END.DX6 show their FEC, and the two END.DT behaviors their VRF, as in
      // "FEC12" or "VRF7".
      if (code >= 2 && code <= 4) {
         out = putDigits(put(out, "FEC"), j.sid.config.fecId, 0, ' ');
      } else if (code == 5 || code == 6) {
         out = putDigits(put(out, "VRF"), j.sid.config.vrfId, 0, ' ');
      } else {
         out = put(out, "N/A");
      }
      out = put(out, "\",\"tcamLif\":\"");
      // The LIF is a quoted string because the same key carries "Fail" when there is no entry.
      out = j.tcam ? lifHex(out, j.tcamLif) : put(out, "Fail");
      out = put(out, "\",\"isemLif\":\"");
      out = j.isem ? lifHex(out, j.isemLif) : put(out, "Fail");
      out = put(out, "\"}");
      b.done(out);
   }
   b.done(put(b.room(8), "}}\n"));
}

// Every SID: the prefix is not looked at.
ViewArguments allSids() {
   // The vector holds addresses only, so the prefix and the flag are static to outlive the call.
   // The order must follow the view's parameters, with the format last.
   return [](std::uint8_t& format) {
      static Zonet::Ip6Prefix sid;
      static std::uint8_t single = 0;
      return std::vector<void*>{&sid, &single, &format};
   };
}

const bool detailText =
    requireViewRatio("srv6_detail_text_vs_hand", "srv6EndpointDetail", handDetail,
                     Agent::OutputFormat::formatText, large, 3.0, allSids());
const bool detailJson =
    requireViewRatio("srv6_detail_json_vs_hand", "srv6EndpointDetail", handDetail,
                     Agent::OutputFormat::formatJson, large, 3.0, allSids());
const bool brief = requireViewRatio("srv6_brief_vs_hand", "srv6EndpointBrief", handBrief,
                                    Agent::OutputFormat::formatJson, large, 3.0, allSids());
// Work of n log n grows by 16 x 14 / 10 = 22.4 between these sizes, as log2 is 14 for 16,384 and
// 10 for 1,024.
const bool growth = requireViewGrowth("srv6_detail_16k_vs_1k", "srv6EndpointDetail", handDetail,
                                      Agent::OutputFormat::formatText, large, small,
                                      growthLimit(large.srv6Sids, small.srv6Sids), allSids());

}  // namespace

}  // namespace velkbench
