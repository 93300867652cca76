// The VRF-selection in-LIF view and its legend through the dispatcher: the
// rows the in-LIF kinds give, what is never shown, the empty and null cases
// and the user's interrupt. The labs' goldens hold the full outputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Hardware/VelkTunnel/AradIhpLifTableWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "Vorn/Trace.h"
#include "porlet/SigIntException.h"
#include "support/ShadowFixture.h"
#include "support/ViewRun.h"

namespace {

using namespace Hardware::VelkTunnel;

// The output format is passed to the dispatcher as a raw byte.
constexpr std::uint8_t text = 1;
constexpr std::uint8_t json = 2;

// The final newline belongs to the table output. The separate header call returns the same text
// without it, as the legend test checks.
const std::string header =
    "InLIF  InLIF  VRF List   InLIF  VrfAction\n"
    " Bank  Index           Profile       Type\n"
    "----- ------ --------- ------- ----------\n";

// A Jericho2 switch whose in-LIF banks reach past the view's 32768 indexes.
struct LifSwitch {
   velktest::Switch sw{Hardware::Velk::fapTypeJericho2};
   // 0x8001 entries make 0x8000 a valid index to write, one past the last index the view shows,
   // 32767.
   AradIhpLifTableWriter lifs{0x8001};

   // The type decides the action shown: 20 is S, 28 is SS, 30 is SD and 31 is NOP. Bank 3 is the
   // default because it is the bank the view shows.
   void vrfLifIs(std::uint32_t index, std::uint32_t type, LifVrfSelection v,
                 std::uint8_t bank = 3) {
      // The VRF selection is packed into the second of the entry's five words, and the others stay
      // zero.
      lifs.lifEntryIs(VelkLifIndex(index, bank), AradLifEntry(type, {0, v.dword1(), 0, 0, 0}));
   }
   // Call this after the in-LIFs and the FAP type are set: it puts the table into a shadow chunk,
   // hands the chunk to the switch and only then builds and initialises the entity. Without
   // doInit() the view has no in-LIF shadow and shows just the header.
   std::unique_ptr<velktest::ViewRun> run() {
      ShadowChunkWriter w;
      w.tableIs("arad-lif", lifs.data());
      sw.chunkIs(w);
      auto r = std::make_unique<velktest::ViewRun>(sw.params);
      EXPECT_TRUE(r->entity().doInit());
      return r;
   }
};

// LEM VRF 2, TE VRF 3, fallback VRF 1 and in-LIF profile 4, shown in text as 2,3,1 and 4.
constexpr LifVrfSelection example{2, 3, 1, 4};

struct ViewCase {
   const char* name;
   // Runs before LifSwitch::run(), so it can still change the table and the status.
   std::function<void(LifSwitch&)> setUp;
   std::uint8_t format;
   std::string expected;
};

class VrfSelectionInLifView : public testing::TestWithParam<ViewCase> {};

TEST_P(VrfSelectionInLifView, ShowsTheVrfSelectionInLifsOfBank3) {
   const ViewCase& c = GetParam();
   LifSwitch s;
   c.setUp(s);
   auto run = s.run();
   const velktest::ViewResult r = run->call("vrfSelectionInLif", c.format);
   EXPECT_EQ(r.code, Pindle::Res::done);
   // JSON is compared in compact form, so its layout is free, while text must match to the byte.
   if (c.format == json) {
      EXPECT_TRUE(velktest::compactJsonEq(r.output, c.expected)) << r.output;
   } else {
      EXPECT_EQ(r.output, c.expected);
   }
}

INSTANTIATE_TEST_SUITE_P(
    View, VrfSelectionInLifView,
    testing::Values(ViewCase{"NoneText", [](LifSwitch&) {}, text, header},
                    ViewCase{"NoneJson", [](LifSwitch&) {}, json, R"({"banks":{}})"},
                    ViewCase{"SetVrfText", [](LifSwitch& s) { s.vrfLifIs(5, 20, example); }, text,
                             header + "    3      5     2,3,1       4          S\n"},
                    ViewCase{"SetVrfJson", [](LifSwitch& s) { s.vrfLifIs(5, 20, example); }, json,
                             R"({"banks":{"3":{"inLifs":{"5":{"bank":3,"lifIndex":5,"lemVrf":2,)"
                             R"("teVrf":3,"fallbackVrf":1,"inLifProfile":4}}}}})"},
                    ViewCase{"NoVrfIsADashInText",
                             [](LifSwitch& s) {
                                // 0xffff stands for no VRF. Text shows it as a dash, JSON keeps
                                // the number 65535.
                                s.vrfLifIs(9, 31, {2, 0xffff, 1, 4});
                             },
                             text, header + "    3      9     2,-,1       4        NOP\n"},
                    ViewCase{"NoVrfIsANumberInJson",
                             [](LifSwitch& s) {
                                s.vrfLifIs(9, 31, {2, 0xffff, 1, 4});
                             },
                             json,
                             R"({"banks":{"3":{"inLifs":{"9":{"bank":3,"lifIndex":9,"lemVrf":2,)"
                             R"("teVrf":65535,"fallbackVrf":1,"inLifProfile":4}}}}})"},
                    ViewCase{"KindsInIndexOrderOthersHidden",
                             [](LifSwitch& s) {
                                // Index 7 is written before 6, yet the rows must come out as 6, 7.
                                s.vrfLifIs(7, 30, example);
                                s.vrfLifIs(6, 28, example);
                                // Types right next to the shown ones, each stored at the index
                                // equal to its type, to catch a range test in place of exact
                                // matches.
                                for (std::uint32_t t : {21u, 29u, 32u}) s.vrfLifIs(t, t, example);
                             },
                             text,
                             header + "    3      6     2,3,1       4         SS\n"
                                      "    3      7     2,3,1       4         SD\n"},
                    ViewCase{"NothingPastIndex32767NorOfAnotherBank",
                             [](LifSwitch& s) {
                                // 0x8000 is 32768, the first index outside the view. The next
                                // entry is a showable one moved to bank 2.
                                s.vrfLifIs(0x8000, 20, example);
                                s.vrfLifIs(5, 20, example, 2);
                             },
                             text, header},
                    ViewCase{"JerichoWritesNothing",
                             [](LifSwitch& s) {
                                // On this FAP type even the header is missing, unlike the case of
                                // a Jericho2 without any matching in-LIF.
                                s.sw.status->fapTypeIs(Hardware::Velk::fapTypeJericho);
                                s.vrfLifIs(5, 20, example);
                             },
                             text, ""}),
    [](const testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

TEST(VrfSelectionInLif, WithoutTheInLifShadowOnlyTheHeader) {
   velktest::Switch sw(Hardware::Velk::fapTypeJericho2);
   velktest::ViewRun run(sw.params);  // never initialised: no lifShadow
   EXPECT_EQ(run.call("vrfSelectionInLif", text).output, header);
}

// A ViewRun without parameters has no status. The text is then empty, without the header that a
// missing shadow alone still gives.
TEST(VrfSelectionInLif, WithoutTheStatusAnEmptyDocument) {
   velktest::ViewRun run;
   EXPECT_EQ(run.call("vrfSelectionInLif", text).output, "");
   EXPECT_TRUE(velktest::compactJsonEq(run.call("vrfSelectionInLif", json).output, "{}"));
}

TEST(VrfSelectionInLif, TheInterruptEndsTheTableWithAborting) {
   LifSwitch s;
   s.vrfLifIs(5, 20, example);
   auto run = s.run();
   // Level 7 lets the view's own trace line reach the sink, which raises the interrupt at that
   // known point.
   Vorn::traceConfigIs("VelkTunnelCli/7");
   Vorn::traceSinkIs([](const Vorn::TraceHandle&, unsigned, std::string_view line) {
      if (line == "vrfSelectionInLifInfo") porlet::interrupt::raise();
   });
   const velktest::ViewResult r = run->call("vrfSelectionInLif", text);
   // Sink and configuration are set through free functions, not through the run, so they are put
   // back for the tests that follow.
   Vorn::traceSinkIs(nullptr);
   Vorn::traceConfigIs("");
   // The interrupt is handled inside this view: the call still counts as done, and the output is
   // the abort line alone, without header or row. The TCAM view lets the exception out instead.
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_EQ(r.output, "aborting output interrupted by the user\n");
   // The view must use up the interrupt, or a later one would stop on it.
   EXPECT_EQ(porlet::interrupt::pending, 0);
}

TEST(VrfSelectionInLif, TheLegendIsTextOnly) {
   const std::string legend =
       "Legend:\n"
       "   S (setVrf): VRF List (LEM VRF, TE VRF, Fallback VRF)\n"
       "   SS (setSecondaryVrf): VRF List (LEM VRF, TE VRF, Fallback VRF)\n"
       "   SD (setDecapVrf): VRF List (Decap VRF, Post Decap VRF, Fallback VRF)\n"
       "   NOP (setVrfNOP): VRF List (LEM VRF, TE VRF, Fallback VRF)";
   velktest::ViewRun run;
   // This call returns the legend as its result, the next ones write it to the output. In JSON
   // only an empty document is written.
   EXPECT_EQ(run.call("printVrfSelectionInLifLegend").text, legend);
   EXPECT_EQ(run.call("vrfSelectionInLifLegend", text).output, legend);
   EXPECT_EQ(run.call("vrfSelectionInLifLegend", json).output, "{}\n");
   EXPECT_EQ(run.call("vrfSelectionInLifHeader").text, header.substr(0, header.size() - 1));
}

}  // namespace
