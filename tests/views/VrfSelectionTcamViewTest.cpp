// The VRF-selection TCAM view through the dispatcher: what it prints for the
// grants and entries it finds, what it never reads, and how it leaves on the
// user's interrupt and on a bad source prefix. The labs' goldens hold the
// full tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"
#include "Vorn/Trace.h"
#include "porlet/SigIntException.h"
#include "support/TcamFixture.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
namespace Rec = TunnelTerminationTcamRecord;
using velktest::TcamSwitch;

constexpr std::uint8_t text = 1;
constexpr std::uint8_t json = 2;

// Jericho2 in-LIF numbers of bank 3 start at 3 x 3 x 0x8000.
constexpr std::uint32_t j2Offset = 3 * 3 * 0x8000;

TunnelTerminationTcamEntryState v4Entry(std::uint8_t label) {
   TunnelTerminationTcamEntryState e;
   e.kind = Rec::kindIpv4;
   e.valid = true;
   e.label = label;
   e.labelMask = 0xff;
   e.tos = 184;
   e.tosMask = 0xfc;
   e.protocol = 17;
   e.protocolMask = 0xff;
   e.source = Zonet::IpAddr(0x0a010203);
   e.sourceMask = 0xffffff00;
   return e;
}

// TOS and its mask keep their defaults and show as DSCP 0 with mask 0. The view gives no protocol
// or source prefix for this kind.
TunnelTerminationTcamEntryState v6Entry(std::uint8_t label) {
   TunnelTerminationTcamEntryState e;
   e.kind = Rec::kindIpv6;
   e.valid = true;
   e.label = label;
   e.labelMask = 0xff;
   return e;
}

// The prefix length is stored unchecked, so a test can pass 200 and have the view meet it. With 64
// the address shows as 2001:db8::1/64: its host bits stay, unlike those of the IPv4 prefix.
Ip6VrfSelectionTcamEntry extendedEntry(std::uint8_t prefixLength = 64) {
   Ip6VrfSelectionTcamEntry e;
   e.label = 5;
   e.labelMask = 0xff;
   e.source = *Zonet::Ip6Addr::parse("2001:db8::1");
   e.prefixLength = prefixLength;
   return e;
}

const std::string v4Header =
    "IPv4:\n"
    "TCAM  TCAM Policy DSCP       IP Source Prefix      InLIF InLIF\n"
    "Bank Index  Label      Protocol                     Bank Index\n"
    "---- ----- ------ ---- -------- ------------------ ----- -----\n";
// The bank column is wider than in the IPv4 table, because a row stands for a pair of banks, such
// as 2, 3.
const std::string extendedHeader =
    "IPv6:\n"
    "  TCAM  TCAM Policy DSCP Source Prefix                                  TE   LEM\n"
    "  Bank Index  Label                                                    VRF   VRF\n"
    "------ ----- ------ ---- ------------------------------------------- ----- -----\n";

TEST(VrfSelectionTcam, IsField232) {
   const auto field = velktest::ViewRun::field("vrfSelectionTcam");
   // Stops the test here if the name is unknown, since the next line dereferences the result.
   ASSERT_TRUE(field.has_value());
   EXPECT_EQ(field->fieldId(), 232);
}

struct ViewCase {
   const char* name;
   std::function<void(TcamSwitch&)> setUp;
   std::uint8_t format;
   std::string expected;
   // Null means the case does not check the trace.
   const char* trace = nullptr;  // a line the call writes
};

class VrfSelectionTcamView : public testing::TestWithParam<ViewCase> {};

TEST_P(VrfSelectionTcamView, PrintsWhatTheGrantsHold) {
   const ViewCase& c = GetParam();
   TcamSwitch s;
   c.setUp(s);
   auto run = s.run();
   // Created after run(), so the lines of the initialisation are not captured, only those of the
   // view.
   velktest::TraceCapture trace;
   const velktest::ViewResult r = run->call("vrfSelectionTcam", c.format);
   EXPECT_EQ(r.code, Pindle::Res::done);
   if (c.format == json) {
      EXPECT_TRUE(velktest::compactJsonEq(r.output, c.expected));
   } else {
      EXPECT_EQ(r.output, c.expected);
   }
   if (c.trace) {
      EXPECT_TRUE(trace.has(c.trace)) << testing::PrintToString(trace.lines());
   }
}

void oneV4Entry(TcamSwitch& s) {
   // The grant is a bank map: 0x0002 has bit 1 set and so grants bank 1, where the entry below
   // lies.
   s.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   s.termTcam.entryIs(1, 0, v4Entry(1));
   // The action sits at the same bank and index as its key. Its value is 294912 + 300; taking off
   // the offset and dividing by 3 gives in-LIF index 100 in bank 3.
   s.termActions.actionIs(1, 0, j2Offset + 3 * 100);
}

INSTANTIATE_TEST_SUITE_P(
    View, VrfSelectionTcamView,
    testing::Values(
        ViewCase{"NoGrantsText", [](TcamSwitch&) {}, text, ""},
        ViewCase{"NoGrantsJson", [](TcamSwitch&) {}, json, "{}"},
        ViewCase{"NoGrantStatus",
                 [](TcamSwitch& s) {
                    oneV4Entry(s);
                    // The entry and its shadow are still there. Without the grant status no bank
                    // counts as granted, so nothing is shown.
                    s.sw.params.tcamGrantStatus = nullptr;
                 },
                 json, "{}"},
        ViewCase{"OtherFormatWritesNothing", oneV4Entry, 3, ""},
        ViewCase{"OneV4EntryText", oneV4Entry, text,
                 v4Header + "   1     0   0x01 0x2e     0x11 10.1.2.0/24            3   100\n"
                            "             0xff 0x3f     0xff\n"
                            "\n"},
        ViewCase{"LabelZeroIsNotShownAndOpensNoTable",
                 [](TcamSwitch& s) {
                    // The bank is granted and both entries are valid, so label 0 alone hides them.
                    // JSON would show an opened table as an empty array, hence the bare document.
                    s.grantIs(TcamDatabase::tunnelTermination, 0x0002);
                    s.termTcam.entryIs(1, 0, v4Entry(0));
                    s.termTcam.entryIs(1, 1, v6Entry(0));
                 },
                 json, "{}"},
        ViewCase{"InvalidEntryIsNotShown",
                 [](TcamSwitch& s) {
                    s.grantIs(TcamDatabase::tunnelTermination, 0x0002);
                    auto e = v4Entry(1);
                    // The same entry as in the case that shows a row, with only the valid flag
                    // changed.
                    e.valid = false;
                    s.termTcam.entryIs(1, 0, e);
                 },
                 text, ""},
        ViewCase{"CorruptEntriesPerBankReadsNothing",
                 [](TcamSwitch& s) {
                    oneV4Entry(s);
                    auto h = s.termTcam.header();
                    // Far more entries than the table holds. The view must reject the header
                    // before it uses the count, so even the good entry at bank 1 is not shown.
                    h.entriesPerFap = 1u << 30;
                    s.termTcamHeader = h;
                 },
                 text, ""},
        // The sound forms of the extended table's pairs and of the in-LIF conversion.
        ViewCase{"EvenBankWithoutItsOddBankIsSkipped",
                 [](TcamSwitch& s) {
                    // 0x0004 grants bank 2 but not bank 3. The extended table needs both banks of
                    // a pair, so the key is skipped with a trace line.
                    s.grantIs(TcamDatabase::ip6VrfSelection, 0x0004);
                    s.vrfTcam.entryIs(2, 0, extendedEntry());
                 },
                 json, "{}",
                 "0 printV6VrfSelectionExtendedTcamInfo: ( 1 << ( bank + 1 ) ) & bankMap does not "
                 "hold for bank 2, bank map 4; the pair is skipped"},
        ViewCase{"ExtendedPairText",
                 [](TcamSwitch& s) {
                    // 0x000c sets bits 2 and 3, which grants the full pair. Keys are read from the
                    // even bank, actions from the odd one at the same index.
                    s.grantIs(TcamDatabase::ip6VrfSelection, 0x000c);
                    s.vrfTcam.entryIs(2, 0, extendedEntry());
                    // The low half, 0x0005, shows as TE VRF 5. The upper half, 0x0fff, shows as a
                    // dash in the LEM VRF column.
                    s.vrfActions.actionIs(3, 0, 0x0fff0005);
                 },
                 text,
                 extendedHeader +
                     "  2, 3     0   0x05 0x00 2001:db8::1/64                                  5"
                     "     -\n"
                     "               0xff 0x00\n"},
        // As an entity without a status reads it; doInit needs one for the shadows.
        ViewCase{"FapType0GivesTheNullInLif",
                 [](TcamSwitch& s) {
                    oneV4Entry(s);
                    // The entry is still shown, but its action cannot be converted without a known
                    // FAP type. The in-LIF index becomes 131072, the null value, and a trace line
                    // tells why.
                    s.sw.status->fapTypeIs(Hardware::Velk::fapTypeUnknown);
                 },
                 json,
                 R"({"ipv4TcamEntries":[{"bank":1,"index":0,"label":1,"dscp":46,"ipProtocol":17,)"
                 R"("sourcePrefix":"10.1.2.0/24","inLifBank":3,"inLifIndex":131072,)"
                 R"("labelMask":255,"dscpMask":63,"ipProtocolMask":255}]})",
                 "0 isemToSwLifIndex: unsupported fapType 0"},
        ViewCase{"Jericho2ActionBelowTheOffsetGivesTheNullInLif",
                 [](TcamSwitch& s) {
                    s.grantIs(TcamDatabase::tunnelTermination, 0x0008);
                    s.termTcam.entryIs(3, 0, v6Entry(4));
                    // 7 is below 294912, the offset of bank 3, so subtracting would wrap around.
                    // The conversion gives the null index instead, and the row stays.
                    s.termActions.actionIs(3, 0, 7);
                 },
                 json,
                 R"({"ipv6TcamEntries":[{"bank":3,"index":0,"label":4,"dscp":0,"inLifBank":3,)"
                 R"("inLifIndex":131072,"labelMask":255,"dscpMask":0}]})",
                 "0 isemToSwLifIndex: lif 7 below offset 294912 of bank 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Grants and entries are in place, but without doInit() there is nothing to read them from. JSON
// still ends as a complete, empty document.
TEST(VrfSelectionTcam, AnEntityWithoutShadowsShowsNothing) {
   TcamSwitch s;
   oneV4Entry(s);
   velktest::ViewRun run(s.sw.params);  // no doInit: no TCAM shadows
   EXPECT_EQ(run.call("vrfSelectionTcam", text).output, "");
   EXPECT_EQ(run.call("vrfSelectionTcam", json).output, "{}\n");
}

// Only what a view shows is read: entries that fail the entry test are not
// decoded, actions are read for shown entries only, ungranted banks not at all.
TEST(VrfSelectionTcam, ReadsOnlyWhatItShows) {
   TcamSwitch s;
   s.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   s.grantIs(TcamDatabase::ip6VrfSelection, 0x000c);
   s.termTcam.entryIs(1, 0, v4Entry(1));  // shown
   s.termTcam.entryIs(1, 1, v6Entry(2));  // shown
   s.termTcam.entryIs(1, 2, v4Entry(0));  // decoded, label 0
   auto invalid = v6Entry(3);
   invalid.valid = false;
   s.termTcam.entryIs(1, 3, invalid);     // decoded, not valid
   s.termTcam.entryIs(3, 0, v4Entry(4));  // bank 3 is not granted
   s.vrfTcam.entryIs(2, 0, extendedEntry());
   s.vrfTcam.entryIs(0, 0, extendedEntry());  // pair (0, 1) is not granted
   auto run = s.run();
   // The view must run exactly once, since the read logs add up and the counts below are for one
   // call.
   ASSERT_EQ(run->call("vrfSelectionTcam", text).code, Pindle::Res::done);

   const CliHelper& e = run->entity();
   const TcamReadLog& tcam = e.tunnelTerminationTcamShadow()->readLog();
   const TcamReadLog& actions = e.tunnelTerminationTcamActionShadow()->readLog();
   const TcamReadLog& extended = e.ip6VrfSelectionTcamShadow()->readLog();
   const TcamReadLog& extendedActions = e.ip6VrfSelectionActionShadow()->readLog();
   // The IPv4 and the IPv6 table each test the kind of all 8 entries of bank 1, which makes 16.
   // Each decodes only its own kind, two entries apiece, which makes 4. The extended table has no
   // such test before decoding, so all 8 keys of bank 2 are decoded for the one row shown.
   const struct {
      const char* what;
      std::uint64_t got;
      std::uint64_t want;
   } counts[] = {
       {"kind tests, bank 1: 8 entries, once per table", tcam.kindTests[1], 16},
       {"decodes, bank 1: the IPv4 keys and the IPv6 keys", tcam.decodes[1], 4},
       {"bank 3 tested", tcam.kindTests[3], 0},
       {"bank 3 decoded", tcam.decodes[3], 0},
       {"actions, bank 1: the two shown entries", actions.decodes[1], 2},
       {"actions elsewhere", actions.totalDecodes(), 2},
       {"extended keys: bank 2 only", extended.decodes[2], 8},
       {"extended keys elsewhere", extended.totalDecodes(), 8},
       {"extended actions: the shown entry, from bank 3", extendedActions.decodes[3], 1},
       {"extended actions elsewhere", extendedActions.totalDecodes(), 1},
   };
   // Prints the description of the failing count, as the numbers alone would not tell which one it
   // is.
   for (const auto& c : counts) EXPECT_EQ(c.got, c.want) << c.what;
}

// Runs the view with the user's interrupt raised when the IPv6 table begins:
// the IPv4 table is written by then.
struct InterruptAtIpv6 {
   // Level 7 is needed for the view's trace lines to reach the sink. The line compared here is
   // written as the IPv6 table starts.
   InterruptAtIpv6() {
      Vorn::traceConfigIs("VelkTunnelCli/7");
      Vorn::traceSinkIs([](const Vorn::TraceHandle&, unsigned, std::string_view line) {
         if (line == "printV6VrfSelectionTcamInfo") porlet::interrupt::raise();
      });
   }
   // The view leaves by an exception, so the sink and the configuration are put back in the
   // destructor.
   ~InterruptAtIpv6() {
      Vorn::traceSinkIs(nullptr);
      Vorn::traceConfigIs("");
   }
};

// What was written before the interrupt stays. In JSON that is a fragment: the IPv4 array is
// closed, but the outer object has no closing brace.
TEST(VrfSelectionTcam, TheInterruptLeavesTheViewWithWhatItWrote) {
   const struct {
      std::uint8_t format;
      std::string written;
   } cases[] = {
       {text, v4Header + "   1     0   0x01 0x2e     0x11 10.1.2.0/24            3   100\n"
                         "             0xff 0x3f     0xff\n\n"},
       {json, R"({"ipv4TcamEntries":[{"bank":1,"index":0,"label":1,"dscp":46,"ipProtocol":17,)"
              R"("sourcePrefix":"10.1.2.0/24","inLifBank":3,"inLifIndex":100,"labelMask":255,)"
              R"("dscpMask":63,"ipProtocolMask":255}])"},
   };
   for (const auto& c : cases) {
      TcamSwitch s;
      oneV4Entry(s);
      // An IPv6 entry that would be shown, so its absence from the output proves that the
      // interrupt took effect.
      s.termTcam.entryIs(1, 1, v6Entry(2));
      auto run = s.run();
      // Drops anything written so far, so that the contents compared later come from the view
      // alone.
      run->out().clear();
      {
         // The inner block ends the guard before the checks, so tracing is back to normal by then.
         InterruptAtIpv6 interrupt;
         EXPECT_THROW(run->call("vrfSelectionTcam", c.format), porlet::SigIntException);
      }
      EXPECT_EQ(run->out().contents(), c.written) << unsigned{c.format};
      EXPECT_EQ(porlet::interrupt::pending, 0);
   }
}

TEST(VrfSelectionTcam, ARangeExceptionDropsTheHalfWrittenOutput) {
   for (const std::uint8_t format : {text, json}) {
      TcamSwitch s;
      oneV4Entry(s);
      s.grantIs(TcamDatabase::ip6VrfSelection, 0x000c);
      // 200 is above the 128 bits of an IPv6 address. The view meets it only in the extended
      // table, after the valid IPv4 entry.
      s.vrfTcam.entryIs(2, 0, extendedEntry(200));
      auto run = s.run();
      run->out().clear();
      try {
         run->call("vrfSelectionTcam", format);
         ADD_FAILURE() << "no exception";
      } catch (const Pindle::RangeException& e) {
         EXPECT_STREQ(e.what(), "Zonet::Ip6AddrWithMask::len < 0 or > 128 not allowed");
      }
      // The opposite of the interrupt: the IPv4 table must not remain either, in both formats.
      EXPECT_EQ(run->out().contents(), "") << unsigned{format};
   }
}

}  // namespace
