/*
 * Packs VTEP keys, payloads and in-LIF entries into a VxlanLab and compares the VTEP-to-FEC text
 * that comes back with literal rows. Encoders at the top place fields in words, and the Vteps
 * fixture gives every in-LIF predictable values so that an expected row follows from an address
 * and an in-LIF number. A test fills the lab first, then calls lab.run() and sends operations to
 * the run by name. Other tests look at trace lines, runs made from default parameters, the
 * numbered-field dispatcher and an address of no family.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Hardware/VelkTunnel/SemKeys.h"
#include "support/TraceCapture.h"
#include "support/VxlanLab.h"

namespace {

using Hardware::Velk::fapTypeJericho;
using Hardware::Velk::fapTypeJericho2;
using Hardware::VelkTunnel::AradLifEntry;
using Hardware::VelkTunnel::SemKeyWords;
using Hardware::VelkTunnel::SemPayload;
using velktest::VxlanLab;
namespace kt = Hardware::VelkTunnel::semKeyType;

// The field starts at bit 10 of w1 because w1 holds key bits 32 to 63. Prefix 2 gives rows in the
// tests below, and an entry with prefix 3 gives none.
constexpr std::uint32_t vtepPrefix = 2u << 10;  // key bits 42 to 49 in w1

// IPv4 VTEPs: in-LIF index in bits 21 to 35.
SemPayload fecAndLif(std::uint32_t inLif) {
   // The value is built in 64 bits because the index crosses a word boundary: from in-LIF 2048 up,
   // its top bits land in the second word. In-LIF 9 gives 0x1200004 and 0.
   const std::uint64_t v = (std::uint64_t{inLif} << 21) | 4;
   return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), 0};
}
// The result sits above the low four bits, so basic(11) is 0xb1. For a high part it is the
// compression id, for a low part the in-LIF.
SemPayload basic(std::uint32_t result) {
   return {(result << 4) | 1, 0, 0};
}
// A high part (key bits 79 to 0 the address's upper 80 bits) and a low part
// (bits 47 to 0 the address's low 48, bits 48 to 63 the compression id).
SemKeyWords highPart(std::uint32_t top16, std::uint32_t next16) {
   return {0, next16 << 16, top16, 0};
}
// Bits 32 to 47 stay zero here; a test that needs them writes the key words out itself.
SemKeyWords lowPart(std::uint32_t low32, std::uint32_t compressionId) {
   return {low32, compressionId << 16, 0, 0};
}
// The parse result is dereferenced directly, so the text must be a well-formed address.
Zonet::IpGenAddr ip(const char* text) {
   return *Zonet::IpGenAddr::parse(text);
}

// Jericho VTEP in-LIF: system in-LIF in bits 11 to 28, profile 3 to 6,
// orientation bit 0.
AradLifEntry::Dwords jerichoLif(std::uint32_t fec, std::uint32_t sysInLif, std::uint32_t profile,
                                std::uint32_t orientation) {
   // In-LIF 40010, profile 15 and orientation 1 give 40010 * 2048 + 120 + 1 = 81940601. The FEC
   // has the second dword to itself.
   return {(std::uint64_t{sysInLif} << 11) | (profile << 3) | orientation, fec};
}
// Jericho2: profile in bits 49 to 56, learning bit 40, system in-LIF in dword4.
AradLifEntry::Dwords jericho2Lif(std::uint32_t fec, std::uint32_t sysInLif, std::uint64_t profile,
                                 bool learning) {
   // The profile parameter is 64 bits wide because it is shifted by 49, past the end of a 32-bit
   // value.
   return {(profile << 49) | (std::uint64_t{learning} << 40), fec, 0, 0, sysInLif};
}

// Only its length matters here: 112 characters, the measure for each layout row.
const std::string header =
    "                   VTEP                    |   FEC   |  INLIF | SysInLif | Orientation | "
    "InLifProfile | Learning";

struct LayoutCase {
   const char* name;
   Hardware::Velk::FapType fapType;
   AradLifEntry::Dwords dwords;
   std::string row;
};

// One IPv4 VTEP 10.0.0.1 on in-LIF 9 of each layout.
TEST(VtepToFecLayout, RowsLineUpWithTheHeader) {
   // On Jericho the Learning column follows the profile, 15 being enabled and 14 disabled. On
   // Jericho2 it follows bit 40, so profile 0 can be enabled and profile 255 disabled. FEC
   // 0x1fffff prints as 2097151 and fills its seven-character column.
   const LayoutCase cases[] = {
       {"Profile15Learns", fapTypeJericho, jerichoLif(4097, 40010, 15, 1),
        "                                  10.0.0.1 |    4097 |      9 |    40010 |           1 |"
        "           15 |  enabled\n"},
       {"Profile14DoesNot", fapTypeJericho, jerichoLif(0x1fffff, 0x3ffff, 14, 0),
        "                                  10.0.0.1 | 2097151 |      9 |   262143 |           0 |"
        "           14 | disabled\n"},
       {"Jericho2Bit40Alone", fapTypeJericho2, jericho2Lif(8193, 0x3fffff, 0, true),
        "                                  10.0.0.1 |    8193 |      9 |  4194303 |      -      |"
        "            0 |  enabled\n"},
       {"Jericho2Profile255", fapTypeJericho2, jericho2Lif(1, 7, 0xff, false),
        "                                  10.0.0.1 |       1 |      9 |        7 |      -      |"
        "          255 | disabled\n"},
   };
   for (const LayoutCase& c : cases) {
      SCOPED_TRACE(c.name);
      VxlanLab lab(c.fapType);
      lab.entryIs(kt::isemVxlanVtep, {0x0a000001, vtepPrefix, 0, 0}, fecAndLif(9));
      // The third argument is the lifType. Type 13 gives a VTEP row, while
      // SkippedVtepsLeaveALevel0Line shows type 7 being refused.
      lab.lifIs(9, c.fapType == fapTypeJericho ? 1 : 3, 13, c.dwords);
      auto run = lab.run();
      EXPECT_EQ(run->call("vtepToFecEntry", ip("10.0.0.1")).text, c.row);
      EXPECT_EQ(run->call("ipv4VtepToFecTable").text, c.row);
      // The one extra character is the row's newline.
      EXPECT_EQ(c.row.size(), header.size() + 1);
   }
}

// A Jericho2 lab of IPv4 and IPv6 VTEPs, in-LIF n with FEC 1000 + n.
struct Vteps : testing::Test {
   VxlanLab lab{fapTypeJericho2};
   // The profile and learning values set here are fixed text in row(), so the two must change
   // together.
   void vtepLif(std::uint32_t inLif) {
      lab.lifIs(inLif, 3, 13, jericho2Lif(1000 + inLif, inLif, 1, true));
   }
   // In-LIF 11 prints FEC 1011, then 11 as both INLIF and SysInLif. A full row is 113 characters
   // with its newline, which fits the buffer.
   static std::string row(const std::string& address, std::uint32_t inLif) {
      char text[160];
      std::snprintf(text, sizeof text,
                    "%42s | %7u | %6u | %8u |      -      |            1 |  enabled\n",
                    address.c_str(), 1000 + inLif, inLif, inLif);
      return text;
   }
};

TEST_F(Vteps, Ipv4PrefixAndRepeatedAddress) {
   // The braces before the payload list the FAPs that hold the entry, here FAP 1.
   lab.entryIs(kt::isemVxlanVtep, {0x0a000001, vtepPrefix, 0, 0}, {1}, fecAndLif(1));
   // The same address again under another key, and one of another prefix.
   lab.entryIs(kt::isemVxlanVtep, {0x0a000001, vtepPrefix | 1, 0, 0}, {2}, fecAndLif(2));
   lab.entryIs(kt::isemVxlanVtep, {0x0a000003, 3u << 10, 0, 0}, fecAndLif(3));
   // A default payload on the entry's first FAP.
   lab.entryIs(kt::isemVxlanVtep, {0x0a000004, vtepPrefix, 0, 0}, {0}, SemPayload{});
   lab.entryIs(kt::isemVxlanVtep, {0x0a000004, vtepPrefix, 0, 0}, {1}, fecAndLif(4));
   for (std::uint32_t i = 1; i <= 4; ++i) vtepLif(i);
   auto run = lab.run();
   // The table keeps both rows of the repeated address in key order, while the lookup gives only
   // the first.
   EXPECT_EQ(run->call("ipv4VtepToFecTable").text, row("10.0.0.1", 1) + row("10.0.0.1", 2));
   EXPECT_EQ(run->call("ipv4VtepToFecEntry", ip("10.0.0.1")).text, row("10.0.0.1", 1));
   EXPECT_EQ(run->call("ipv4VtepToFecEntry", ip("10.0.0.3")).text, "");
   EXPECT_EQ(run->call("ipv4VtepToFecEntry", ip("10.0.0.4")).text, "");
}

TEST_F(Vteps, Ipv6AddressFromBothPartsAndASharedHighPart) {
   // 2001:db8:: is key bits 79 to 48 = 0x20010DB8 of the high part.
   lab.entryIs(kt::isemVxlanVtep6Msb, highPart(0x2001, 0x0db8), basic(5));
   // Compression id 5 equals the high part's result, and that match joins the two parts into one
   // address.
   lab.entryIs(kt::isemVxlanVtep6Lsb, lowPart(1, 5), basic(11));
   // 0xabcd fills bits 32 to 47, the third address group from the end.
   lab.entryIs(kt::isemVxlanVtep6Lsb, {2, (5u << 16) | 0xabcd, 0, 0}, basic(12));
   vtepLif(11);
   vtepLif(12);
   auto run = lab.run();
   velktest::TraceCapture trace;
   EXPECT_EQ(run->call("ipv6VtepToFecTable").text,
             row("2001:db8::1", 11) + row("2001:db8::abcd:0:2", 12));
   EXPECT_TRUE(trace.has("0 ipv6VtepToFecTable"));
   // word0 is the address's top 32 bits in decimal: 0x20010db8 is 536939960. The leading number of
   // a line is its trace level.
   EXPECT_TRUE(trace.has("7  word0 536939960 word1 0 word2 0 word3 1 ip6Address 2001:db8::1"));
   EXPECT_TRUE(trace.hasPrefix("7 ipv6VtepFromShadow MSB key : "));
   EXPECT_EQ(run->call("vtepToFecEntry", ip("2001:db8::abcd:0:2")).text,
             row("2001:db8::abcd:0:2", 12));
   EXPECT_EQ(run->call("vtepToFecEntry", ip("2001:db8::3")).text, "");
}

// A high part absent on the low part's FAP is no high part there, though the
// walk meets it first and compression id 0 would match its absent payload.
TEST_F(Vteps, HighPartAbsentOnTheLowPartsFapIsSkipped) {
   lab.entryIs(kt::isemVxlanVtep6Msb, highPart(0x1000, 0x0db8), {2}, basic(4));
   lab.entryIs(kt::isemVxlanVtep6Msb, highPart(0x2001, 0x0db8), basic(0));
   // If the high part missing on FAP 1 were counted, this VTEP would appear as 1000:db8::1.
   lab.entryIs(kt::isemVxlanVtep6Lsb, lowPart(1, 0), {1}, basic(11));
   lab.entryIs(kt::isemVxlanVtep6Lsb, lowPart(2, 4), {2}, basic(12));
   vtepLif(11);
   vtepLif(12);
   auto run = lab.run();
   EXPECT_EQ(run->call("ipv6VtepToFecTable").text, row("2001:db8::1", 11) + row("1000:db8::2", 12));
}

TEST_F(Vteps, SkippedVtepsLeaveALevel0Line) {
   lab.entryIs(kt::isemVxlanVtep, {0x0a000001, vtepPrefix, 0, 0}, fecAndLif(1));
   lab.entryIs(kt::isemVxlanVtep, {0x0a000002, vtepPrefix, 0, 0}, fecAndLif(2));
   lab.entryIs(kt::isemVxlanVtep6Msb, highPart(0x2001, 0x0db8), basic(5));
   lab.entryIs(kt::isemVxlanVtep6Lsb, lowPart(1, 5), basic(3));
   // No high part has compression id 9, so this VTEP is skipped although its in-LIF 4 is valid.
   lab.entryIs(kt::isemVxlanVtep6Lsb, lowPart(2, 9), basic(4));
   vtepLif(1);
   lab.lifIs(2, 3, 7, {});
   vtepLif(3);
   vtepLif(4);
   auto run = lab.run();
   // Limited to level 0, so that level 7 detail does not enter the exact comparison of lines
   // below.
   velktest::TraceCapture trace("VelkTunnelCli/0");
   // Every IPv4 row before every IPv6 row.
   EXPECT_EQ(run->call("vtepToFecTable").text, row("10.0.0.1", 1) + row("2001:db8::1", 3));
   EXPECT_EQ(
       trace.lines(),
       (std::vector<std::string>{
           "0 vtepToFecEntryString: Incorrect lifType 7 vtepIp : 10.0.0.2 inLifIndex : 2",
           "0 ipv6VtepToFecTable",
           "0 ipv6VtepFromShadow: msbKeyFound failed: no high part of compressionId 9 on "
           "fapId 0, lsbKey " +
               Hardware::VelkTunnel::ISemKeyVxlanVtep6Lsb(2, 9u << 16, 0, 0, kt::isemVxlanVtep6Lsb)
                   .stringValue()}));
   EXPECT_EQ(run->call("vtepToFecEntry", ip("10.0.0.2")).text, "");
}

// Without doInit and handles: no rows, and the Jericho2 layout's bank.
TEST(VtepToFecNullHandles, GiveTheEmptyText) {
   velktest::Params p;
   velktest::ViewRun run(p);
   for (const char* op : {"vtepToFecTable", "ipv4VtepToFecTable", "ipv6VtepToFecTable"})
      EXPECT_EQ(run.call(op).text, "") << op;
   for (const char* a : {"10.0.0.1", "2001:db8::1"})
      EXPECT_EQ(run.call("vtepToFecEntry", ip(a)).text, "") << a;
}

TEST(VxlanDispatch, ReadIsNotAllowedAndTheSlotOwnsTheText) {
   VxlanLab lab(fapTypeJericho);
   lab.entryIs(kt::isemVxlanVni, {5000, 9u << 10, 0, 0}, basic(100));
   auto run = lab.run();
   // A text that is not empty shows that the refused read leaves the slot alone.
   Pindle::String slot = "untouched";
   std::uint32_t vni = 5000;
   // Arguments travel as pointers, so vni has to outlive the calls.
   void* args[] = {&vni};
   EXPECT_EQ(run->entity().inspectField(&slot, 143, Pindle::Op::read, nullptr, args),
             Pindle::Res::notAllowed);
   EXPECT_EQ(slot, "untouched");
   EXPECT_EQ(run->entity().inspectField(&slot, 143, Pindle::Op::call, nullptr, args),
             Pindle::Res::done);
   EXPECT_EQ(slot, "        5000 |  100\n");
}

TEST(VxlanDispatch, VtepAddressOfNoFamilyIsAFailedCheck) {
   // In this style the child process starts the test binary afresh instead of continuing from a
   // bare fork.
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   velktest::Params p;
   velktest::ViewRun run(p);
   // The expected text is a regular expression, hence the escaped parentheses.
   EXPECT_DEATH(run.call("vtepToFecEntry", Zonet::IpGenAddr()),
                "Failed check: vtepIp.af\\(\\) == Zonet::AddressFamily::ipv6_\n");
}

}  // namespace
