// vrfSelectionTcam on the full lab's TCAMs (all 12 banks of both granted:
// 49,152 IPv4 and IPv6 entries, 24,576 extended ones) against the same rows
// written by hand from the lab's entries.
//
// Limits. The hand writer takes each row's fields as the lab made them and
// writes its bytes with a few stores per cell. The view reads every entry out
// of the chunk three times over (the kind test, the key, the action; each read
// checks the table's header), converts the in-LIF, forms the prefix texts and
// writes each cell through the renderer: 3 for both formats. Growth: the walk
// is linear in the entries, with 25 % allowed for the small lab's fixed costs
// weighing less (20 for 16 times the entries).
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "HandFormat.h"
#include "LabTcam.h"
#include "ViewBench.h"

namespace velkbench {

namespace {

using Hardware::VelkTunnel::Ip6VrfSelectionTcamEntry;
using Hardware::VelkTunnel::TunnelTerminationTcamEntryState;
namespace Rec = Hardware::VelkTunnel::TunnelTerminationTcamRecord;

// The extended rows take banks in pairs, b and b + 1, so this has to stay even: an odd count would
// make the last pair name a bank past the end.
constexpr std::uint8_t bankCount = 12;
// 294,912, the part of an action that inLif takes off before it divides by 3. The rows print the
// in-LIF bank as a constant 3, so a change to the lab's actions has to be carried into both.
constexpr std::uint32_t j2Offset = 3 * 3 * 0x8000;

// Copies without a terminating NUL or a bounds check and returns the new end, so the caller's
// room() has to cover the whole row.
char* put(char* out, std::string_view s) {
   return std::copy(s.begin(), s.end(), out);
}

// "0x" right-justified in width - 2, then two or more lowercase digits.
char* hexCell(char* out, std::uint32_t v, int width) {
   // The count starts at 4 for "0x" and the two digits that are the least written: 5 in width 7
   // gives three spaces and "0x05". A value above 0xff isn't cut but makes the cell wider.
   for (int i = 4; i < width; ++i) *out++ = ' ';
   out = put(out, "0x");
   // The loop stops at 8 digits before it tests the shift, because shifting a 32-bit value by 32
   // is undefined.
   int digits = 2;
   while (digits < 8 && v >> (4 * digits)) ++digits;
   return putHex(out, v, digits);
}

// Goes from the top byte down, with a dot after each byte but the last: 0x0a000102 gives 10.0.1.2.
char* dotted(char* out, std::uint32_t v) {
   for (int shift = 24; shift >= 0; shift -= 8) {
      out = putDigits(out, (v >> shift) & 0xff, 0, ' ');
      if (shift) *out++ = '.';
   }
   return out;
}

// The lab's three mask forms.
char* prefix(char* out, const TunnelTerminationTcamEntryState& e) {
   // A zero mask ignores the address and the /24 form clears its low byte. Any other mask falls
   // through to the last form, which prints the address as it stands, so a further mask in the lab
   // needs its own branch here.
   const std::uint32_t a = e.source.value();
   if (e.sourceMask == 0) return put(out, "0.0.0.0/0");
   if (e.sourceMask == 0xffffff00) return put(dotted(out, a & 0xffffff00), "/24");
   return put(dotted(out, a), "/255.0.255.0");
}

// The lab's extended sources, 2001:db8:0:<bank + 1>::<index + 1>/64.
char* extendedPrefix(char* out, std::uint32_t bank, std::uint32_t index) {
   // Both numbers are written in hex: bank 10 and index 4095 give 2001:db8:0:b::1000/64.
   out = put(out, "2001:db8:0:");
   const auto group = [&](std::uint32_t g) {
      // Starting at one digit makes a zero group print as "0"; other groups get no leading zeros.
      int digits = 1;
      while (digits < 4 && g >> (4 * digits)) ++digits;
      out = putHex(out, g, digits);
   };
   group(bank + 1);
   out = put(out, "::");
   const std::uint32_t last = index + 1;
   // A zero high group is already covered by the "::", so it is written just when index + 1 passes
   // 0xffff: index 65,535 ends in "::1:0".
   if (last >> 16) {
      group(last >> 16);
      *out++ = ':';
   }
   group(last & 0xffff);
   return put(out, "/64");
}

// Undoes the lab's action encoding: 294,915 gives index 1. The subtraction is unsigned, so an
// action below j2Offset would wrap to a huge index.
std::uint32_t inLif(std::uint8_t bank, std::uint32_t i) {
   return (velklab::tcamLabAction(bank, i) - j2Offset) / 3;
}

// Writes three sections, each entry as a line of values and a line of masks. Even indexes of a
// bank are IPv4 and odd ones IPv6, hence the two walks in steps of 2; the extended section visits
// every index of each bank pair. The size given to room() has to hold both lines of an entry,
// since done() is called once for the two.
void textRows(HandBuffer& b, std::uint32_t n) {
   b.done(put(b.room(256),
              "IPv4:\n"
              "TCAM  TCAM Policy DSCP       IP Source Prefix      InLIF InLIF\n"
              "Bank Index  Label      Protocol                     Bank Index\n"
              "---- ----- ------ ---- -------- ------------------ ----- -----\n"));
   for (std::uint8_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t i = 0; i < n; i += 2) {
         const TunnelTerminationTcamEntryState e = velklab::tcamLabEntry(bank, i);
         char* out = b.room(160);
         out = putDigits(out, bank, 4, ' ');
         out = putDigits(out, i, 6, ' ');
         // Each cell's width includes the space that separates it from the column before: 7 here
         // is one space and the six columns of the label.
         out = hexCell(out, e.label, 7);
         // DSCP is the upper six bits of the ToS byte, so 0xb8 prints as 0x2e. The mask is shifted
         // the same way to stay aligned with it.
         out = hexCell(out, e.tos >> 2, 5);
         out = hexCell(out, e.protocol, 9);
         *out++ = ' ';
         // Marks the start of the prefix cell, which is left-justified by filling up to 18
         // characters. A longer prefix gets no fill and pushes the later columns right.
         char* const p = out;
         out = prefix(out, e);
         while (out < p + 18) *out++ = ' ';
         out = putDigits(out, 3, 6, ' ');
         out = putDigits(out, inLif(bank, i), 6, ' ');
         *out++ = '\n';
         // 17 is 4 + 6 + 7, the bank, index and label cells together, which puts the label mask
         // right under the label.
         out = hexCell(out, e.labelMask, 17);
         out = hexCell(out, e.tosMask >> 2, 5);
         out = hexCell(out, e.protocolMask, 9);
         *out++ = '\n';
         b.done(out);
      }
   }
   b.done(put(b.room(256),
              "\nIPv6:\n"
              "TCAM  TCAM Policy DSCP InLIF InLIF\n"
              "Bank Index  Label       Bank Index\n"
              "---- ----- ------ ---- ----- -----\n"));
   for (std::uint8_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t i = 1; i < n; i += 2) {
         const TunnelTerminationTcamEntryState e = velklab::tcamLabEntry(bank, i);
         char* out = b.room(96);
         out = putDigits(out, bank, 4, ' ');
         out = putDigits(out, i, 6, ' ');
         out = hexCell(out, e.label, 7);
         out = hexCell(out, e.tos >> 2, 5);
         out = putDigits(out, 3, 6, ' ');
         out = putDigits(out, inLif(bank, i), 6, ' ');
         *out++ = '\n';
         out = hexCell(out, e.labelMask, 17);
         out = hexCell(out, e.tosMask >> 2, 5);
         *out++ = '\n';
         b.done(out);
      }
   }
   b.done(
       put(b.room(512),
           "IPv6:\n"
           "  TCAM  TCAM Policy DSCP Source Prefix                                  TE   LEM\n"
           "  Bank Index  Label                                                    VRF   VRF\n"
           "------ ----- ------ ---- ------------------------------------------- ----- -----\n"));
   for (std::uint16_t bank = 0; bank < bankCount; bank += 2) {
      for (std::uint32_t i = 0; i < n; ++i) {
         const Ip6VrfSelectionTcamEntry e = velklab::vrfLabEntry(bank, i);
         // The key is read with the pair's even bank but the action with the odd one.
         const std::uint32_t action = velklab::vrfLabAction(bank + 1, i);
         char* out = b.room(160);
         // "b, b + 1" right-justified in 6.
         for (int pad = 6 - (bank < 10 ? 1 : 2) - 2 - (bank + 1 < 10 ? 1 : 2); pad > 0; --pad)
            *out++ = ' ';
         // The loop above leaves two spaces before "8, 9" and none before "10, 11".
         out = putDigits(out, bank, 0, ' ');
         out = put(out, ", ");
         out = putDigits(out, bank + 1, 0, ' ');
         out = putDigits(out, i, 6, ' ');
         out = hexCell(out, e.label, 7);
         out = hexCell(out, e.tos >> 2, 5);
         *out++ = ' ';
         char* const p = out;
         out = extendedPrefix(out, bank, i);
         while (out < p + 43) *out++ = ' ';
         // The low half is the TE VRF and the high half the LEM VRF, in the header's order:
         // 0x00050007 gives 7, then 5. In the text, 4095 is shown as a dash.
         for (const std::uint32_t vrf : {action & 0xffff, action >> 16}) {
            out = vrf == 4095 ? put(out, "     -") : putDigits(out, vrf, 6, ' ');
         }
         *out++ = '\n';
         // 19 rather than 17, because the bank pair's cell is two characters wider.
         out = hexCell(out, e.labelMask, 19);
         out = hexCell(out, e.tosMask >> 2, 5);
         *out++ = '\n';
         b.done(out);
      }
   }
}

// Callers pass an empty comma for an object's first member. The key is copied unescaped, so it has
// to be plain text.
char* number(char* out, const char* comma, std::string_view k, std::uint32_t v) {
   out = put(out, comma);
   *out++ = '"';
   out = put(out, k);
   out = put(out, "\":");
   return putDigits(out, v, 0, ' ');
}

// Walks the entries in the same order as textRows, one array per section, but gives labels,
// protocols and masks in decimal and puts each mask in the same object as its value.
void jsonRows(HandBuffer& b, std::uint32_t n) {
   b.done(put(b.room(32), "{\"ipv4TcamEntries\":["));
   // Empty before the array's first object and "," from then on. It lives outside the bank loop so
   // that the first row of the next bank is separated too, and is reset for each array.
   const char* comma = "";
   for (std::uint8_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t i = 0; i < n; i += 2) {
         const TunnelTerminationTcamEntryState e = velklab::tcamLabEntry(bank, i);
         char* out = b.room(320);
         out = put(out, comma);
         *out++ = '{';
         out = number(out, "", "bank", bank);
         out = number(out, ",", "index", i);
         out = number(out, ",", "label", e.label);
         out = number(out, ",", "dscp", e.tos >> 2);
         out = number(out, ",", "ipProtocol", e.protocol);
         out = put(out, ",\"sourcePrefix\":\"");
         out = prefix(out, e);
         *out++ = '"';
         out = number(out, ",", "inLifBank", 3);
         out = number(out, ",", "inLifIndex", inLif(bank, i));
         out = number(out, ",", "labelMask", e.labelMask);
         out = number(out, ",", "dscpMask", e.tosMask >> 2);
         out = number(out, ",", "ipProtocolMask", e.protocolMask);
         *out++ = '}';
         b.done(out);
         comma = ",";
      }
   }
   b.done(put(b.room(32), "],\"ipv6TcamEntries\":["));
   comma = "";
   for (std::uint8_t bank = 0; bank < bankCount; ++bank) {
      for (std::uint32_t i = 1; i < n; i += 2) {
         const TunnelTerminationTcamEntryState e = velklab::tcamLabEntry(bank, i);
         char* out = b.room(256);
         out = put(out, comma);
         *out++ = '{';
         out = number(out, "", "bank", bank);
         out = number(out, ",", "index", i);
         out = number(out, ",", "label", e.label);
         out = number(out, ",", "dscp", e.tos >> 2);
         out = number(out, ",", "inLifBank", 3);
         out = number(out, ",", "inLifIndex", inLif(bank, i));
         out = number(out, ",", "labelMask", e.labelMask);
         out = number(out, ",", "dscpMask", e.tosMask >> 2);
         *out++ = '}';
         b.done(out);
         comma = ",";
      }
   }
   b.done(put(b.room(40), "],\"ipv6ExtendedTcamEntries\":["));
   comma = "";
   for (std::uint16_t bank = 0; bank < bankCount; bank += 2) {
      for (std::uint32_t i = 0; i < n; ++i) {
         const Ip6VrfSelectionTcamEntry e = velklab::vrfLabEntry(bank, i);
         const std::uint32_t action = velklab::vrfLabAction(bank + 1, i);
         char* out = b.room(320);
         out = put(out, comma);
         // The bank pair is a string such as "0, 1", unlike the numeric bank of the other two
         // arrays.
         out = put(out, "{\"bank\":\"");
         out = putDigits(out, bank, 0, ' ');
         out = put(out, ", ");
         out = putDigits(out, bank + 1, 0, ' ');
         *out++ = '"';
         out = number(out, ",", "index", i);
         out = number(out, ",", "label", e.label);
         out = number(out, ",", "dscp", e.tos >> 2);
         out = put(out, ",\"sourcePrefix\":\"");
         out = extendedPrefix(out, bank, i);
         *out++ = '"';
         // 4095 stays a number here, with no counterpart to the text's dash.
         out = number(out, ",", "teVrf", action & 0xffff);
         out = number(out, ",", "lemVrf", action >> 16);
         out = number(out, ",", "labelMask", e.labelMask);
         out = number(out, ",", "dscpMask", e.tosMask >> 2);
         *out++ = '}';
         b.done(out);
         comma = ",";
      }
   }
   b.done(put(b.room(8), "]}\n"));
}

// Any format other than text is written as JSON. The rows come from the lab's generator functions;
// of the lab itself, just the entry count per bank is read.
void handVrfTcam(const velklab::Lab& lab, Agent::OutputFormat format, int fd) {
   HandBuffer buffer(fd);
   if (format == Agent::OutputFormat::formatText) {
      textRows(buffer, lab.spec.tcamEntriesPerBank);
   } else {
      jsonRows(buffer, lab.spec.tcamEntriesPerBank);
   }
}

// The initialiser makes the call during static initialisation, so the benchmark needs no mention
// in a main function.
const bool vrfTcam = requireViewRatios(
    {"vrf_tcam", "vrfSelectionTcam", handVrfTcam, 3.0, 3.0, 1.25 * velklab::smallDivisor});

}  // namespace

}  // namespace velkbench
