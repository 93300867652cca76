// The EVPN-MPLS decapsulation view through the dispatcher: the rows each
// key type and in-LIF kind gives, what is never shown, the order and merging
// of entries, the selectors, the empty forms, the RIF names it leaves in the
// process-wide map and the user's interrupt. The labs' goldens hold the full
// outputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "VelkTunnel/Cli/NameTables.h"
#include "Vorn/Trace.h"
#include "porlet/SigIntException.h"
#include "support/DecapLab.h"

namespace {

using namespace Hardware::VelkTunnel;
using velktest::DecapLab;

// The view's format argument. A value outside these two, such as 3, gives no output at all.
constexpr std::uint8_t text = 1;
constexpr std::uint8_t json = 2;
// The view's selector argument: 0 prints the L2 table and then the L3 one, each under its title,
// while 1 and 2 print a single table without a title.
constexpr std::uint8_t both = 0, l2Only = 1, l3Only = 2;

const std::string l2Title = "L2 Decap Information\n----------------------\n";
const std::string l3Title = "L3 Decap Information\n----------------------\n";
const std::string l2Header =
    "Label     Type   BOS    InnerTag  VLAN      Destination  LifBank   LifIndex  InLifProfile\n" +
    std::string(89, '-') + "\n";
// The dash line is 76 wide although the headings above it take 64 characters, so its length can't
// be derived from theirs.
const std::string l3Header = "Label     VrfName   PayloadType     LifBank   LifIndex  RifIndex\n" +
                             std::string(76, '-') + "\n";

// The in-LIF type decides where the VLAN, destination and profile sit in the entry's words, so a
// word built for one type means something else under another.
constexpr std::uint32_t l2Lif = 18, vlanAwareLif = 25, labelLif = 11;

// In-LIFs the cases share, in bank 3:
//  40 type 18, IMET (bits 4-6), VLAN 100, destination 0x1234, profile 5
//  41 type 18, EVPN, VLAN 200, profile 6
//  50 type 11, orientation 1, profile 3, VLAN 300
//  51 type 11, orientation 2, profile 4, VLAN 301, destination 0x777
//  52 type 11, orientation 3
//  60 type 9 (a pseudowire termination)
//  70, 71 type 25, VLAN-aware: VLAN 11, destination 0x55, profile 9; VLAN 12, profile 1
//  80, 82 type 11, Layer 3, RIF 5; 81 the same on RIF 9
std::uint64_t l3Word(std::uint32_t rif) {
   // Bit 49 marks the in-LIF as Layer 3. The RIF is split: its low two bits go to bit 32 and the
   // rest to bit 37. RIF 9 is binary 1001, so 1 lands at bit 32 and 2 at bit 37, which sets bits
   // 32 and 38.
   return std::uint64_t{1} << 49 | std::uint64_t{rif & 3} << 32 | std::uint64_t{rif >> 2} << 37;
}
void sharedLifs(DecapLab& lab) {
   // Type 18 has the VLAN from bit 13, the destination from bit 30 and the profile in the second
   // word. The view prints 0x1234 in decimal, as 4660.
   lab.lifIs(40, l2Lif, {1u << 4 | 100u << 13 | std::uint64_t{0x1234} << 30, 5});
   // Bits 4 to 6 are 0, which makes this EVPN, and the destination is 0, which the view shows as a
   // dash.
   lab.lifIs(41, l2Lif, {200u << 13, 6});
   // Bits around the fields, which the view must not read.
   lab.lifIs(50, labelLif, {1 | 3u << 7 | 300u << 19 | std::uint64_t{0x3f} << 50, 0});
   // Type 11 has the orientation in the low bits, the profile from bit 7 and the VLAN from bit 19,
   // but its destination is in the second word: 0x777 prints as 1911.
   lab.lifIs(51, labelLif, {2 | 4u << 7 | 301u << 19, 0x777});
   lab.lifIs(52, labelLif, {3, 0x777});
   lab.lifIs(60, 9, {0x3001, 1});
   // Type 25 has the VLAN from bit 4, the destination from bit 21 and the profile from bit 56, all
   // in one word. 0x55 prints as 85.
   lab.lifIs(70, vlanAwareLif, {11u << 4 | 0x55u << 21 | std::uint64_t{9} << 56});
   lab.lifIs(71, vlanAwareLif, {12u << 4 | std::uint64_t{1} << 56});
   lab.lifIs(80, labelLif, {l3Word(5)});
   lab.lifIs(81, labelLif, {l3Word(9)});
   lab.lifIs(82, labelLif, {l3Word(5)});
   // RIF 9 gets no VRF on purpose, so that LIF 81 gives a row with an empty VRF name.
   lab.vrfs->vrfToRifIndexMapIs("red", 5);
}

// Adds a key of the plain MPLS type. An inner tag of 0 counts as no tag and prints as a dash; a
// prefix other than the default 13 keeps the entry out of the view.
void mplsIs(DecapLab& lab, std::uint32_t label, bool bos, std::uint32_t lif,
            std::uint32_t innerTag = 0, std::uint32_t prefix = 13) {
   lab.isemIs(semKeyType::isemMplsDecap, DecapLab::mplsKey(label, bos, innerTag, prefix), lif);
}
// A key-type-7 key for the prefix length: flag at bit (length & 3), label above it.
void encodedIs(DecapLab& lab, std::uint32_t label, bool bos, std::uint32_t lif,
               std::uint32_t prefixLength) {
   // For length 2, label 400 and the flag set, the label gives 400 << 3 = 3200 and the flag adds
   // 4, so the low bits read 3204. The length must agree with the remainder the lab's route status
   // holds, or the view decodes another label.
   const unsigned at = prefixLength & 3;
   lab.isemIs(semKeyType::isemMplsDecapEncoded,
              std::uint64_t{bos} << at | std::uint64_t{label} << (at + 1) | std::uint64_t{13} << 42,
              lif);
}
// The inner tag fills the low 12 bits and must stay below 4096, or it would run into the label.
// The key has no bottom-of-stack flag, so one entry serves the label under both flags.
void vlanAwareIs(DecapLab& lab, std::uint32_t label, std::uint32_t innerTag, std::uint32_t lif) {
   lab.isemIs(semKeyType::isemInnerEthVlan, innerTag | std::uint64_t{label} << 12, lif);
}

// One text-format run of the view. setUp is called with the shared in-LIFs already in the lab, so
// a case mostly adds keys that point at them by index.
struct ViewCase {
   const char* name;
   Hardware::Velk::FapType fapType;
   std::function<void(DecapLab&)> setUp;
   std::uint8_t selector;
   std::string expected;
};

class EvpnMplsDecapView : public testing::TestWithParam<ViewCase> {};

// The whole output is compared, including the blanks that pad the last cell of a row and the empty
// line that ends a table.
TEST_P(EvpnMplsDecapView, ShowsTheLabelsTheIsemTerminates) {
   const ViewCase& c = GetParam();
   DecapLab lab(c.fapType);
   sharedLifs(lab);
   c.setUp(lab);
   auto run = lab.run();
   const velktest::ViewResult r = run->call("evpnMplsDecap", c.selector, text);
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_EQ(r.output, c.expected);
}

constexpr auto jericho = Hardware::Velk::fapTypeJericho;
constexpr auto jericho2 = Hardware::Velk::fapTypeJericho2;

INSTANTIATE_TEST_SUITE_P(
    View, EvpnMplsDecapView,
    testing::Values(
        ViewCase{"Type18InLifsImetByBits4To6ElseEvpn", jericho,
                 [](DecapLab& lab) {
                    // Label 100 carries inner tag 7, which is printed; 101 has none. The type
                    // comes from the in-LIF and not from the flag.
                    mplsIs(lab, 100, false, 40, 7);
                    mplsIs(lab, 101, true, 41);
                 },
                 l2Only,
                 l2Header +
                     "100       IMET   0      7         100       4660         3         40        "
                     "5        \n"
                     "101       EVPN   1      -         200       -            3         41        "
                     "6        \n"
                     "\n"},
        ViewCase{"Type11InLifsByOrientation", jericho,
                 [](DecapLab& lab) {
                    // Orientation 1 reads as EVPN and 2 as IMET. Orientation 3 is neither, so
                    // label 202 gives no row.
                    mplsIs(lab, 200, false, 50);
                    mplsIs(lab, 201, false, 51);
                    mplsIs(lab, 202, false, 52);
                 },
                 l2Only,
                 l2Header +
                     "200       EVPN   0      -         300       -            3         50        "
                     "3        \n"
                     "201       IMET   0      -         301       1911         3         51        "
                     "4        \n"
                     "\n"},
        ViewCase{"NeverShown", jericho,
                 [](DecapLab& lab) {
                    // LIF 40 gives a row in the other cases, so here it's the key prefix alone
                    // that hides the label.
                    mplsIs(lab, 300, false, 40, 0, 12);  // another key prefix
                    mplsIs(lab, 301, false, 60);         // a pseudowire in-LIF
                    mplsIs(lab, 302, false, 80);         // a Layer-3 in-LIF
                    encodedIs(lab, 303, false, 40, 0);   // type 18 reached by key type 7
                 },
                 l2Only, l2Header + "\n"},
        ViewCase{"EncodedKeysDecodedWithThePrefixLength", jericho,
                 [](DecapLab& lab) {
                    // This must match the length given to encodedIs. In the layout for length 0,
                    // the same low bits, 3204, would mean label 1602 with the flag clear.
                    lab.routes->nonNibbleAlignedRemPrefixLengthIs(2);
                    encodedIs(lab, 400, true, 51, 2);
                 },
                 l2Only,
                 l2Header +
                     "400       IMET   1      -         301       1911         3         51        "
                     "4        \n"
                     "\n"},
        ViewCase{"DifferentEntriesOfOneLabelBothEqualOnesOnce", jericho,
                 [](DecapLab& lab) {
                    // Tag 2 is entered first, yet the row of tag 1 comes first: rows don't follow
                    // the order of entry. The third key differs from the second in bit 38 alone,
                    // so the region holds two entries, but they decode alike and make one row.
                    mplsIs(lab, 500, false, 41, 2);
                    mplsIs(lab, 500, false, 40, 1);
                    // The same entry again: key bits 37 to 41 are none of the view's.
                    lab.isemIs(semKeyType::isemMplsDecap,
                               DecapLab::mplsKey(500, false, 1) | std::uint64_t{1} << 38, 40);
                 },
                 l2Only,
                 l2Header +
                     "500       IMET   0      1         100       4660         3         40        "
                     "5        \n"
                     "500       EVPN   0      2         200       -            3         41        "
                     "6        \n"
                     "\n"},
        ViewCase{"VlanAwareRowsOnJericho2UnderEachFlag", jericho2,
                 [](DecapLab& lab) {
                    // Two flags times two VLAN-aware entries give four rows. Type and LIF index
                    // come from the label's own in-LIF, 41 or 40, while inner tag, VLAN,
                    // destination and profile come from the VLAN-aware side, 70 or 71.
                    mplsIs(lab, 600, false, 41);
                    mplsIs(lab, 600, true, 40);
                    vlanAwareIs(lab, 600, 20, 71);
                    vlanAwareIs(lab, 600, 10, 70);
                    // A VLAN-aware entry adds to an L2 entry of the same label and makes no row by
                    // itself.
                    vlanAwareIs(lab, 601, 10, 70);      // no L2 entry of the label
                    encodedIs(lab, 602, false, 51, 0);  // key type 7 is not walked
                 },
                 l2Only,
                 l2Header +
                     "600       EVPN   0      10        11        85           3         41        "
                     "9        \n"
                     "600       EVPN   0      20        12        -            3         41        "
                     "1        \n"
                     "600       IMET   1      10        11        85           3         40        "
                     "9        \n"
                     "600       IMET   1      20        12        -            3         40        "
                     "1        \n"
                     "\n"},
        ViewCase{"L3RowsLaterEntryOfALabelAndFlagWins", jericho,
                 [](DecapLab& lab) {
                    // The flag is part of the row's key, so label 700 gives two rows, flag 0
                    // first: a clear flag reads as MPLS payload and a set one as IPv4/IPv6.
                    mplsIs(lab, 700, true, 80);
                    mplsIs(lab, 700, false, 81);
                    // The inner tag isn't part of an L3 row's key. Both entries are label 701 with
                    // flag 0, so the one with tag 2 replaces the other and LIF 82 is shown, where
                    // the L2 table would keep two rows.
                    mplsIs(lab, 701, false, 80, 1);
                    mplsIs(lab, 701, false, 82, 2);
                    mplsIs(lab, 702, false, 40);  // a Layer-2 in-LIF
                 },
                 l3Only,
                 l3Header + "700                 MPLS            3         81        9        \n"
                            "700       red       IPv4/IPv6       3         80        5        \n"
                            "701       red       MPLS            3         82        5        \n"
                            "\n"},
        ViewCase{"BothTablesWithTitlesL2First", jericho2,
                 [](DecapLab& lab) {
                    // Label 100 has no VLAN-aware entry, so even on Jericho2 its row keeps the
                    // VLAN, destination and profile of LIF 40.
                    mplsIs(lab, 100, false, 40, 7);
                    mplsIs(lab, 700, true, 80);
                 },
                 both,
                 l2Title + l2Header +
                     "100       IMET   0      7         100       4660         3         40        "
                     "5        \n"
                     "\n" +
                     l3Title + l3Header +
                     "700       red       IPv4/IPv6       3         80        5        \n"
                     "\n"},
        ViewCase{"NoEntriesBothTablesEmpty", jericho, [](DecapLab&) {}, both,
                 l2Title + l2Header + "\n" + l3Title + l3Header + "\n"},
        ViewCase{"SelectorAbove2PrintsNothing", jericho,
                 [](DecapLab& lab) { mplsIs(lab, 100, false, 40); }, 3, ""}),
    [](const testing::TestParamInfo<ViewCase>& i) { return std::string(i.param.name); });

// Cells that print as a dash in text are left out of the JSON: label 100 has no innerTag and 101
// no destination. A missing VRF name stays as an empty string, as 703 shows. L2 holds a list of
// entries under each flag, L3 a single object.
TEST(EvpnMplsDecap, JsonKeysByLabelAndFlagWithOptionalCells) {
   DecapLab lab(jericho2);
   sharedLifs(lab);
   mplsIs(lab, 100, false, 40);
   mplsIs(lab, 101, true, 41, 7);
   mplsIs(lab, 700, true, 80);
   mplsIs(lab, 703, false, 81);
   auto run = lab.run();
   const velktest::ViewResult r = run->call("evpnMplsDecap", both, json);
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_TRUE(velktest::compactJsonEq(
       r.output,
       R"({"l2":{"labels":{)"
       R"("100":{"bos0":{"decapEntries":[{"labelType":"imet","vlan":100,"destination":4660,)"
       R"("lifBank":3,"lifIndex":40,"inLifProfile":5}]}},)"
       R"("101":{"bos1":{"decapEntries":[{"labelType":"evpn","innerTag":7,"vlan":200,)"
       R"("lifBank":3,"lifIndex":41,"inLifProfile":6}]}}}},)"
       R"("l3":{"labels":{)"
       R"("700":{"bos1":{"vrfName":"red","payloadType":"ip","lifBank":3,"lifIndex":80,"rifIndex":5}},)"
       R"("703":{"bos0":{"vrfName":"","payloadType":"mpls","lifBank":3,"lifIndex":81,"rifIndex":9}}}}})"));
}

TEST(EvpnMplsDecap, EmptyFormsWithoutShadowsAndThroughEverySelector) {
   struct Case {
      const char* name;
      Hardware::Velk::FapType fapType;
      // False leaves the lab without its chunk, so doInit fails and the entity has no shadows to
      // read.
      bool withChunk;
      std::uint8_t selector;
      std::uint8_t format;
      std::string expected;   // JSON compared parsed
      bool withEntry = true;  // an L2 label, which only a failed doInit or the selector hides
   };
   const Case cases[] = {
       {"empty lab, JSON", jericho, true, both, json, R"({"l2":{"labels":{}},"l3":{"labels":{}}})",
        false},
       {"failed doInit, text", jericho2, false, both, text,
        l2Title + l2Header + "\n" + l3Title + l3Header + "\n"},
       {"failed doInit, JSON", jericho2, false, both, json,
        R"({"l2":{"labels":{}},"l3":{"labels":{}}})"},
       {"failed doInit, L2 only", jericho, false, l2Only, text, l2Header + "\n"},
       {"L3 only, JSON", jericho, true, l3Only, json, R"({"l3":{"labels":{}}})"},
       {"selector 3, JSON: only the braces", jericho, true, 3, json, "{}"},
       {"format 3 writes nothing", jericho, true, both, 3, ""},
   };
   for (const Case& c : cases) {
      DecapLab lab(c.fapType);
      sharedLifs(lab);
      // With a label present, an empty table proves that the failure or the selector hid it, not
      // that there was nothing to show.
      if (c.withEntry) mplsIs(lab, 100, false, 40);
      lab.withChunk = c.withChunk;
      auto run = lab.run();
      // Checks that the shadows really are absent, so that the empty output below has the intended
      // cause.
      if (!c.withChunk) {
         EXPECT_FALSE(run->entity().semShadow()) << c.name;
         EXPECT_FALSE(run->entity().lifShadow()) << c.name;
      }
      const velktest::ViewResult r = run->call("evpnMplsDecap", c.selector, c.format);
      // A failed doInit is no error to the caller: the view still ends with done and prints its
      // empty form.
      EXPECT_EQ(r.code, Pindle::Res::done) << c.name;
      if (c.format == json) {
         EXPECT_TRUE(velktest::compactJsonEq(r.output, c.expected)) << c.name;
      } else {
         EXPECT_EQ(r.output, c.expected) << c.name;
      }
   }
}

TEST(EvpnMplsDecap, ARifWithoutAVrfStaysInTheMapWithTheEmptyName) {
   // The map outlives each entity, so these two RIFs must not be used by another test in the same
   // process; the first check below depends on it.
   constexpr std::uint32_t unnamedRif = 1234, namedRif = 1235;
   {
      DecapLab lab;
      lab.lifIs(90, labelLif, {l3Word(unnamedRif)});
      mplsIs(lab, 800, false, 90);
      auto run = lab.run();
      // Without this check, a name left by an earlier test could pass for one this view added.
      ASSERT_FALSE(rifIndexToVrfMap.contains(unnamedRif));
      // The L2 table alone reads no RIF.
      run->call("evpnMplsDecap", l2Only, text);
      // Label 800 is on a Layer-3 in-LIF, so the map would have changed if the L2 table had looked
      // up its RIF.
      EXPECT_FALSE(rifIndexToVrfMap.contains(unnamedRif));
      run->call("evpnMplsDecap", l3Only, text);
      ASSERT_TRUE(rifIndexToVrfMap.contains(unnamedRif));
      EXPECT_EQ(rifIndexToVrfMap.at(unnamedRif), "");
   }
   // A second entity, whose configuration names another RIF, finds it there.
   DecapLab other;
   other.vrfs->vrfToRifIndexMapIs("green", namedRif);
   other.lifIs(91, labelLif, {l3Word(namedRif)});
   mplsIs(other, 801, true, 91);
   auto run = other.run();
   EXPECT_EQ(run->call("evpnMplsDecap", l3Only, text).output,
             l3Header + "801       green     IPv4/IPv6       3         91        1235     \n\n");
   // The second entity adds its own name and neither removes nor renames what the first one left.
   EXPECT_EQ(rifIndexToVrfMap.at(unnamedRif), "");
   EXPECT_EQ(rifIndexToVrfMap.at(namedRif), "green");
}

TEST(EvpnMplsDecap, TheInterruptEndsTheViewWithAborting) {
   DecapLab lab;
   sharedLifs(lab);
   mplsIs(lab, 100, false, 40);
   auto run = lab.run();
   // The trace level has to be on for the view to emit the line the sink waits for. Raising from
   // the sink puts the interrupt inside the call at a fixed point, with no need for timing or a
   // second thread.
   Vorn::traceConfigIs("VelkTunnelCli/8");
   Vorn::traceSinkIs([](const Vorn::TraceHandle&, unsigned, std::string_view line) {
      if (line == "evpnMplsDecapInfo") porlet::interrupt::raise();
   });
   const velktest::ViewResult r = run->call("evpnMplsDecap", both, text);
   // Sink and trace setting are process-wide, so both are reset before the checks and don't reach
   // later tests.
   Vorn::traceSinkIs(nullptr);
   Vorn::traceConfigIs("");
   EXPECT_EQ(r.code, Pindle::Res::done);
   // Label 100 would give a row, so this also shows that the interrupted view leaves no part of a
   // table in its output.
   EXPECT_EQ(r.output, "aborting output interrupted by the user\n");
   // The view must consume the interrupt. If it stayed pending, the next view run in this process
   // could be aborted by it.
   EXPECT_EQ(porlet::interrupt::pending, 0);
}

}  // namespace
