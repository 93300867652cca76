// The MVPN decapsulation view through the dispatcher: the rows, one per
// label, of key-type-6 entries whose in-LIF is an MVPN one, the empty forms,
// the PMSI VLAN range error and the user's interrupt.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "Pindle/Exceptions.h"
#include "Vorn/Trace.h"
#include "porlet/SigIntException.h"
#include "support/DecapLab.h"

namespace {

using namespace Hardware::VelkTunnel;
using velktest::DecapLab;

// The format numbers passed to the dispatcher. The cases also pass 3, which is neither and must
// produce no output.
constexpr std::uint8_t text = 1;
constexpr std::uint8_t json = 2;

// Text output is this heading, the rows if there are some, then one blank line. That is why the
// empty form is the heading plus a single newline.
const std::string header =
    "      Label     LifIndex     PMSI VLAN\n"
    "----------- ------------ -------------\n";

constexpr std::uint32_t mvpnLif = 21;

// An MVPN in-LIF whose PMSI VLAN sits in dword0 bits 2 to 17, among other bits.
void mvpnLifIs(DecapLab& lab, std::uint32_t index, std::uint32_t vlan) {
   // The bits on both sides of the VLAN are ones, so a wrong shift or mask changes the number read
   // back. VLAN 10 becomes 0x2b with the two low bits, and 0x03fc002b with bits 18 to 25.
   lab.lifIs(index, mvpnLif, {std::uint64_t{vlan} << 2 | 0x3 | std::uint64_t{0xff} << 18});
}
// The bottom-of-stack flag is part of the key, so one label can have two entries. The extra bits
// are ORed in raw, which lets a case move an entry within the table without changing its label.
// Prefix 13 is the one the view lists.
void labelIs(DecapLab& lab, std::uint32_t label, bool bos, std::uint32_t lif,
             std::uint64_t extraKeyBits = 0, std::uint32_t prefix = 13) {
   lab.isemIs(semKeyType::isemMplsDecap, DecapLab::mplsKey(label, bos, 0, prefix) | extraKeyBits,
              lif);
}

struct ViewCase {
   const char* name;
   std::function<void(DecapLab&)> setUp;
   std::uint8_t format;
   std::string expected;
};

class MvpnDecapView : public testing::TestWithParam<ViewCase> {};

TEST_P(MvpnDecapView, ShowsTheMvpnLabelsByLabel) {
   const ViewCase& c = GetParam();
   DecapLab lab;
   // Every case starts with the same in-LIFs: 0x123 (291) on VLAN 10, 0x124 (292) on VLAN 20, and
   // 0x125 of another type. The last carries VLAN 10 in the same bits, so only its type can keep
   // it out of the view.
   mvpnLifIs(lab, 0x123, 10);
   mvpnLifIs(lab, 0x124, 20);
   lab.lifIs(0x125, 9, {10u << 2});  // a pseudowire termination
   c.setUp(lab);
   auto run = lab.run();
   const velktest::ViewResult r = run->call("mvpnDecap", c.format);
   EXPECT_EQ(r.code, Pindle::Res::done);
   if (c.format == json) {
      EXPECT_TRUE(velktest::compactJsonEq(r.output, c.expected)) << r.output;
   } else {
      EXPECT_EQ(r.output, c.expected);
   }
}

INSTANTIATE_TEST_SUITE_P(
    View, MvpnDecapView,
    testing::Values(ViewCase{"OneLabelText", [](DecapLab& lab) { labelIs(lab, 100, false, 0x123); },
                             text, header + "        100          291            10\n\n"},
                    ViewCase{"OneLabelJson", [](DecapLab& lab) { labelIs(lab, 100, false, 0x123); },
                             json,
                             R"({"labels":{"100":{"label":100,"lifIndex":291,"pmsiVlan":10}}})"},
                    ViewCase{"OneRowPerLabelTheLastWalkedWins",
                             [](DecapLab& lab) {
                                // Two entries for label 100 that differ in the bottom-of-stack
                                // flag and the in-LIF. The one with the flag set is walked later
                                // and replaces the first, hence the single row with 292 and 20.
                                labelIs(lab, 100, false, 0x123);
                                labelIs(lab, 100, true, 0x124);
                             },
                             text, header + "        100          292            20\n\n"},
                    ViewCase{"ByLabelWhateverTheWalkOrder",
                             [](DecapLab& lab) {
                                // Key bit 30 puts label 5 after label 100 in the table.
                                labelIs(lab, 5, false, 0x124, std::uint64_t{1} << 30);
                                labelIs(lab, 100, false, 0x123);
                             },
                             text,
                             header + "          5          292            20\n"
                                      "        100          291            10\n\n"},
                    ViewCase{"OtherLifTypesAndPrefixesHidden",
                             [](DecapLab& lab) {
                                // Each entry breaks one condition only: label 7 has the right
                                // prefix but an in-LIF of another type, label 8 an MVPN in-LIF but
                                // prefix 12.
                                labelIs(lab, 7, false, 0x125);
                                labelIs(lab, 8, false, 0x123, 0, 12);
                             },
                             text, header + "\n"},
                    ViewCase{"NoEntriesJson", [](DecapLab&) {}, json, R"({"labels":{}})"},
                    ViewCase{"FormatThreeWritesNothing",
                             [](DecapLab& lab) { labelIs(lab, 100, false, 0x123); }, 3, ""}),
    [](const testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

TEST(MvpnDecap, AFailedDoInitGivesTheEmptyForm) {
   DecapLab lab(Hardware::Velk::fapTypeJericho2);
   // Set before run() is called, so that initialisation already finds no chunk. The view must then
   // still print its empty form in both formats.
   lab.withChunk = false;
   auto run = lab.run();
   EXPECT_EQ(run->call("mvpnDecap", text).output, header + "\n");
   EXPECT_TRUE(velktest::compactJsonEq(run->call("mvpnDecap", json).output, R"({"labels":{}})"));
}

TEST(MvpnDecap, APmsiVlanAbove4094RaisesTheRangeException) {
   DecapLab lab;
   // The smallest value past the limit. It fits the 16-bit field in the entry, so it is rejected
   // only when the view turns it into a VLAN id, and the exception passes through the dispatcher
   // to the caller.
   mvpnLifIs(lab, 0x123, 4095);
   labelIs(lab, 100, false, 0x123);
   auto run = lab.run();
   try {
      run->call("mvpnDecap", text);
      ADD_FAILURE() << "no exception";
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(), "Bridging::VlanIdOrNone::value > 4094 not allowed");
   }
}

TEST(MvpnDecap, TheInterruptEndsTheViewWithAborting) {
   DecapLab lab;
   mvpnLifIs(lab, 0x123, 10);
   labelIs(lab, 100, false, 0x123);
   auto run = lab.run();
   // The trace sink serves as a hook into the middle of the walk: the view's own line about the
   // in-LIF raises the interrupt. Level 9 has to be enabled first, or the line is not emitted and
   // the view finishes normally.
   Vorn::traceConfigIs("VelkTunnelCli/9");
   Vorn::traceSinkIs([](const Vorn::TraceHandle&, unsigned, std::string_view line) {
      if (line.starts_with("mvpnDecapInfo LifIndex: ")) porlet::interrupt::raise();
   });
   const velktest::ViewResult r = run->call("mvpnDecap", text);
   // Sink and trace setting outlive the test, so both are put back; otherwise a later view that
   // traces at this level would be interrupted too.
   Vorn::traceSinkIs(nullptr);
   Vorn::traceConfigIs("");
   EXPECT_EQ(r.code, Pindle::Res::done);
   // Not even the heading precedes the message, so the interrupt is noticed before any output is
   // written. The call still reports done, and the pending count is back at zero for the next
   // view.
   EXPECT_EQ(r.output, "aborting output interrupted by the user\n");
   EXPECT_EQ(porlet::interrupt::pending, 0);
}

}  // namespace
