/*
 * Checks the text of the VXLAN maps, VNI to VSI and VSI to VNI, against literal rows for Jericho
 * and Jericho2. Set-up functions fill a lab; each MapCase pairs one of them with an operation, an
 * optional number and the expected text, and one parameterised test runs them, filling the lab
 * before lab.run(). Separate tests cover the headers by operation name and by field number, runs
 * without handles, and the exception raised for a VNI that has no text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Pindle/Exceptions.h"
#include "support/VxlanLab.h"

namespace {

using Hardware::Velk::fapTypeJericho;
using Hardware::Velk::fapTypeJericho2;
using Hardware::VelkTunnel::SemKeyWords;
using Hardware::VelkTunnel::SemPayload;
using velktest::VxlanLab;
namespace kt = Hardware::VelkTunnel::semKeyType;

// Bit 0 of w1 is key bit 32, below this field, so vniPrefix | 1 makes a second key for the same
// VNI with the prefix unchanged.
constexpr std::uint32_t vniPrefix = 9u << 10;  // key bits 42 to 49 in w1

// The Jericho cases print the result of a VNI entry as the VSI itself, so basic(2) shows 2. The
// Jericho2 cases use it as an in-LIF index, and the VSI comes from that in-LIF's entry.
SemPayload basic(std::uint32_t result) {
   return {(result << 4) | 1, 0, 0};
}
// ESEM type 7: VNI in bits 4 to 27, out-LIF profile in bits 34 to 36.
SemPayload fodo(std::uint32_t vni, std::uint32_t profile) {
   // The VNI stays in the first word and the profile falls in the second: fodo(5001, 3) is 5001 *
   // 16 + 7 = 80023, then 3 << 2 = 12.
   const std::uint64_t v = (std::uint64_t{vni} << 4) | 7 | (std::uint64_t{profile} << 34);
   return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), 0};
}
// The VSI has the 18 bits from 12 to 29, and a larger one would run into the domain. The domain
// starts at bit 30, so from 4 up it reaches the second word, which is why the key is built in 64
// bits. VSI 100 in domain 1 gives 409600 + 1073741824 = 1074151424.
SemKeyWords esemKey(std::uint32_t vsi, std::uint32_t vlanDomain) {
   const std::uint64_t v = (std::uint64_t{vsi} << 12) | (std::uint64_t{vlanDomain} << 30);
   return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), 0, 0};
}

// Lab contents the cases share.
void firstMatchIsNoVniInLif(VxlanLab& lab) {
   // Walked in ascending key words: the type-13 in-LIF comes first.
   lab.entryIs(kt::isemVxlanVni, {77, vniPrefix, 0, 0}, basic(5));
   lab.entryIs(kt::isemVxlanVni, {77, vniPrefix | 1, 0, 0}, basic(6));
   // Both in-LIFs hold VSI 60, from bit 3 of the first dword, so only the type, 13 or 26, tells
   // them apart. The lookup of VNI 77 ends at the type-13 one with no text, while the table goes
   // on to the type-26 one and prints 60.
   lab.lifIs(5, 3, 13, {60 << 3});
   lab.lifIs(6, 3, 26, {60 << 3});
}
void duplicatesAndOrder(VxlanLab& lab) {
   lab.entryIs(kt::isemVxlanVni, {9000, vniPrefix, 0, 0}, basic(1));
   // VNI 10 with VSI 2 is held on three FAPs under two keys, yet the table must print it once.
   lab.entryIs(kt::isemVxlanVni, {10, vniPrefix, 0, 0}, {0, 1}, basic(2));
   lab.entryIs(kt::isemVxlanVni, {10, vniPrefix | 1, 0, 0}, {2}, basic(2));
   // Hexadecimal texts sort "0x2328" before "0xa": numbers decide.
   lab.vxlan->vniNotationIs(1);
}
void skippedEntries(VxlanLab& lab) {
   // The prefix is 3 instead of 9, so VNI 5 is found neither by the table nor by the lookup.
   lab.entryIs(kt::isemVxlanVni, {5, 3u << 10, 0, 0}, basic(1));
   // Default payload on its first FAP, a VSI on the next one.
   lab.entryIs(kt::isemVxlanVni, {6, vniPrefix, 0, 0}, {1}, SemPayload{});
   // VSI 9 on FAP 2 does not rescue the entry, because the payload on its first FAP, FAP 1,
   // decides.
   lab.entryIs(kt::isemVxlanVni, {6, vniPrefix, 0, 0}, {2}, basic(9));
}
void gen3Rule(VxlanLab& lab) {
   // A VNI other than 0 is enough for a row by itself: VSI 5000 shows 77 with no VLAN configured.
   lab.isidIs(5000, 77);
   // VSI 6000 lies above the VLAN range, so no configuration backs its VNI 0 and it gets no row.
   lab.isidIs(6000, 0);
   // VNI 0 counts as a mapping only for a VLAN configured with VNI 0. That gives rows for 10 and
   // 4094, while 0 and 4095 are configured alike and still left out.
   for (std::uint16_t vlan : {0, 10, 4094, 4095}) lab.vlanToVni->configIs({vlan}, {0});
   // VLAN 11 is configured with VNI 5 but no VNI is set for VSI 11, so it has no row.
   lab.vlanToVni->configIs({11}, {5});
}
void twoDomains(VxlanLab& lab) {
   // Domain 1 is entered before domain 0 to show that rows follow the key order, not the order of
   // entry.
   lab.entryIs(kt::esemCvidVdFodo, esemKey(100, 1), fodo(5001, 3));
   lab.entryIs(kt::esemCvidVdFodo, esemKey(100, 0), fodo(5000, 2));
   // An entry held on FAPs 0 and 1 only is not on every FAP, so VSI 200 gets no row.
   lab.entryIs(kt::esemCvidVdFodo, esemKey(200, 0), {0, 1}, fodo(6000, 1));
   // The low four bits are 2 instead of 7, so VSI 300 gets no row even though the bits above them
   // hold 300.
   lab.entryIs(kt::esemCvidVdFodo, esemKey(300, 0), {0x2 | (300 << 4), 0, 0});
}
void vniZero(VxlanLab& lab) {
   lab.entryIs(kt::isemVxlanVni, {0, vniPrefix, 0, 0}, basic(3));
   // The payload is 7, not zero, because the type is still set. VNI 0 with profile 0 is therefore
   // a real mapping and prints a row.
   lab.entryIs(kt::esemCvidVdFodo, esemKey(3, 0), fodo(0, 0));
}
void everyKeyAndPayloadBit(VxlanLab& lab) {
   // C-VID 5, VSI 262143, domain 511 and key bits above 38; VNI 16777215 and
   // profile 7 among set payload bits outside their fields.
   const std::uint64_t key = 5 | (0x3ffffull << 12) | (0x1ffull << 30) | (0xffull << 39);
   // The low four bits of 0xfffffff7 must stay 7, or the entry would not be read as a VNI mapping
   // at all. Bits 28 to 31 are set to show that they do not leak into the VNI.
   lab.entryIs(kt::esemCvidVdFodo,
               {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), 0, 0},
               {0xfffffff7, 0xffffffff, 0});
}

struct MapCase {
   const char* name;
   Hardware::Velk::FapType fapType;
   // Runs on a new lab for each case, before lab.run(), so cases share contents but no state.
   std::function<void(VxlanLab&)> lab;
   const char* operation;
   std::vector<std::uint32_t> argument;  // none or one 32-bit VNI or VSI
   std::string expected;
};

class VniVsiMaps : public testing::TestWithParam<MapCase> {};

// An empty expected text still has to come with the code done: a number without a mapping is not
// an error.
TEST_P(VniVsiMaps, ShowWhatTheShadowsAndConfigurationHold) {
   const MapCase& c = GetParam();
   VxlanLab lab(c.fapType);
   c.lab(lab);
   auto run = lab.run();
   const velktest::ViewResult r =
       c.argument.empty() ? run->call(c.operation) : run->call(c.operation, c.argument[0]);
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_EQ(r.text, c.expected);
}

// Serves for the lookup of VSI 100 and for the whole table, since VSIs 200 and 300 of the same lab
// add no rows.
const std::string gen4Rows100 =
    "   100 |  0 |        5000 |              2\n"
    "   100 |  1 |        5001 |              3\n";

// VSI 262244 is 262144 + 100. Its low 18 bits are 100, so it finds the rows of VSI 100 but prints
// the number asked for. The plain vsiToVni names take the Gen3 form on Jericho and the Gen4 form
// on Jericho2, while a name with a Gen suffix picks its form directly, which is how Jericho can
// show Gen4 rows. The lambda at the end makes each case name a test name suffix, so names must be
// unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, VniVsiMaps,
    testing::Values(
        MapCase{"FirstMatchDecidesTheEntry",
                fapTypeJericho2,
                firstMatchIsNoVniInLif,
                "vniToVsiEntry",
                {77},
                ""},
        MapCase{"TableSkipsOnlyThatEntry",
                fapTypeJericho2,
                firstMatchIsNoVniInLif,
                "vniToVsiTable",
                {},
                "          77 |   60\n"},
        MapCase{"DuplicatesOnceByVniNumber",
                fapTypeJericho,
                duplicatesAndOrder,
                "vniToVsiTable",
                {},
                "         0xa |    2\n      0x2328 |    1\n"},
        MapCase{"EntryOfOneVni",
                fapTypeJericho,
                duplicatesAndOrder,
                "vniToVsiEntry",
                {9000},
                "      0x2328 |    1\n"},
        MapCase{"KeyPrefix3AndDefaultPayloadTable",
                fapTypeJericho,
                skippedEntries,
                "vniToVsiTable",
                {},
                ""},
        MapCase{"KeyPrefix3Entry", fapTypeJericho, skippedEntries, "vniToVsiEntry", {5}, ""},
        MapCase{"DefaultPayloadEntry", fapTypeJericho, skippedEntries, "vniToVsiEntry", {6}, ""},
        MapCase{"Gen3Table",
                fapTypeJericho,
                gen3Rule,
                "vsiToVniTable",
                {},
                "   10 |           0\n 4094 |           0\n 5000 |          77\n"},
        MapCase{"Gen3Vsi0", fapTypeJericho, gen3Rule, "vsiToVniEntryGen3", {0}, ""},
        MapCase{"Gen3Vsi4095", fapTypeJericho, gen3Rule, "vsiToVniEntryGen3", {4095}, ""},
        MapCase{"Gen3ConfiguredVni0",
                fapTypeJericho,
                gen3Rule,
                "vsiToVniEntry",
                {10},
                "   10 |           0\n"},
        MapCase{"Gen3ConfiguredOtherVni", fapTypeJericho, gen3Rule, "vsiToVniEntry", {11}, ""},
        MapCase{"Gen3Unconfigured", fapTypeJericho, gen3Rule, "vsiToVniEntry", {12}, ""},
        MapCase{"Gen3AboveVlansWithVni",
                fapTypeJericho,
                gen3Rule,
                "vsiToVniEntry",
                {5000},
                " 5000 |          77\n"},
        MapCase{"Gen3PastTheTable", fapTypeJericho, gen3Rule, "vsiToVniEntry", {100000}, ""},
        MapCase{"Gen4TwoDomainsDomain0First",
                fapTypeJericho2,
                twoDomains,
                "vsiToVniEntry",
                {100},
                gen4Rows100},
        MapCase{
            "Gen4EntryOnSomeFapsOnly", fapTypeJericho2, twoDomains, "vsiToVniEntryGen4", {200}, ""},
        MapCase{"Gen4PayloadType2", fapTypeJericho2, twoDomains, "vsiToVniEntryGen4", {300}, ""},
        MapCase{"Gen4VsiAbove262143ByItsLow18Bits",
                fapTypeJericho2,
                twoDomains,
                "vsiToVniEntryGen4",
                {262144 + 100},
                " 262244 |  0 |        5000 |              2\n"
                " 262244 |  1 |        5001 |              3\n"},
        MapCase{"Gen4TableAllFapEntriesOfType7",
                fapTypeJericho2,
                twoDomains,
                "vsiToVniTable",
                {},
                gen4Rows100},
        MapCase{"Gen4OnJerichoOnRequest",
                fapTypeJericho,
                twoDomains,
                "vsiToVniTableGen4",
                {},
                gen4Rows100},
        MapCase{
            "Vni0Ingress", fapTypeJericho, vniZero, "vniToVsiTable", {}, "           0 |    3\n"},
        MapCase{"Vni0IngressEntry",
                fapTypeJericho,
                vniZero,
                "vniToVsiEntry",
                {0},
                "           0 |    3\n"},
        MapCase{"Vni0Egress",
                fapTypeJericho2,
                vniZero,
                "vsiToVniEntry",
                {3},
                "     3 |  0 |           0 |              0\n"},
        MapCase{"FieldBits",
                fapTypeJericho2,
                everyKeyAndPayloadBit,
                "vsiToVniTableGen4",
                {},
                " 262143 | 511 |    16777215 |              7\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The headers, from their operations and from the dispatcher's constants.
TEST(VxlanHeaders, TwoLinesWithoutAFinalNewline) {
   struct Case {
      const char* operation;
      int field;
      const char* text;
      // Kept as two lengths because they can differ: the Gen4 header has 42 characters of titles
      // over an underline of 43.
      std::size_t titles, underline;
   };
   const Case cases[] = {
       {"vniToVsiHeader", 136, "    VNI      | VSI  \n-------------+------", 20, 20},
       {"vsiToVniHeaderGen3", 138, " VSI  |    VNI      \n------+-------------", 20, 20},
       {"vsiToVniHeaderGen4", 139,
        "  VSI  | VD |    VNI      | Outlif Profile\n------------+------------------------------",
        42, 43},
       {"vtepToFecHeader", 140,
        "                   VTEP                    |   FEC   |  INLIF | SysInLif | Orientation "
        "| InLifProfile | Learning\n"
        "-------------------------------------------+---------+--------+----------+------------"
        "-+--------------+---------",
        112, 112},
   };
   velktest::Params p;
   velktest::ViewRun run(p);
   for (const Case& c : cases) {
      SCOPED_TRACE(c.operation);
      const std::string text = c.text;
      EXPECT_EQ(text.find('\n'), c.titles);
      // The 1 is the newline between the two lines. For the first header that makes 20 + 1 + 20 =
      // 41, which leaves no room for a final newline.
      EXPECT_EQ(text.size(), c.titles + 1 + c.underline);
      EXPECT_EQ(run.call(c.operation).text, text);
      Pindle::String slot;
      // Headers take no arguments, so the argument array may be null. The field number must lead
      // to the same text as the operation name.
      EXPECT_EQ(run.entity().inspectField(&slot, static_cast<std::uint16_t>(c.field),
                                          Pindle::Op::call, nullptr, nullptr),
                Pindle::Res::done);
      EXPECT_EQ(slot, text);
   }
}

TEST(VxlanHeaders, VsiToVniHeaderFollowsTheSystemFapType) {
   for (const Hardware::Velk::FapType t : {fapTypeJericho, fapTypeJericho2}) {
      VxlanLab lab(t);
      auto run = lab.run();
      // Comparing with the two explicit forms keeps this test free of header text, which is pinned
      // above.
      EXPECT_EQ(run->call("vsiToVniHeader").text,
                run->call(t == fapTypeJericho ? "vsiToVniHeaderGen3" : "vsiToVniHeaderGen4").text);
   }
}

// Without doInit and without any handle, every map is empty and the Gen4
// forms are taken.
TEST(VniVsiMapsNullHandles, GiveTheEmptyText) {
   velktest::Params p;
   velktest::ViewRun run(p);
   for (const char* op :
        {"vniToVsiTable", "vsiToVniTable", "vsiToVniTableGen3", "vsiToVniTableGen4"}) {
      EXPECT_EQ(run.call(op).text, "") << op;
   }
   for (const char* op :
        {"vniToVsiEntry", "vsiToVniEntry", "vsiToVniEntryGen3", "vsiToVniEntryGen4"}) {
      EXPECT_EQ(run.call(op, std::uint32_t{10}).text, "") << op;
   }
   // With no system FAP type to read, the header agrees with the Gen4 choice of the rows.
   EXPECT_EQ(run.call("vsiToVniHeader").text, run.call("vsiToVniHeaderGen4").text);
}

// A VNI of all ones has no text: the operation raises and returns no text.
TEST(VniVsiMapsRange, Vni0xFFFFFFFFLosesTheWholeText) {
   const char* message =
       "Vxlan::VniExt::value < Vxlan::VniExt::min or > Vxlan::VniExt::max not allowed";
   VxlanLab lab(fapTypeJericho);
   // A valid VNI stands beside the all-ones one in both directions, so a table that raises also
   // gives up a row it could have printed.
   lab.entryIs(kt::isemVxlanVni, {10, vniPrefix, 0, 0}, basic(1));
   lab.entryIs(kt::isemVxlanVni, {0xffffffff, vniPrefix, 0, 0}, basic(2));
   lab.isidIs(1, 10);
   lab.isidIs(2, 0xffffffff);
   auto run = lab.run();
   // The methods are called on the entity itself, and their exceptions are caught below.
   const Hardware::VelkTunnel::CliHelper& e = run->entity();
   // On Jericho vsiToVniTable takes the Gen3 path, so it must raise just as vsiToVniTableGen3
   // does.
   const std::function<Pindle::String()> calls[] = {
       [&] { return e.vniToVsiTable(); },      [&] { return e.vniToVsiEntry(0xffffffff); },
       [&] { return e.vsiToVniTableGen3(); },  [&] { return e.vsiToVniTable(); },
       [&] { return e.vsiToVniEntryGen3(2); },
   };
   for (const auto& call : calls) {
      try {
         call();
         // Reached only when the call returns normally, which counts as a failure here.
         ADD_FAILURE() << "no range exception";
      } catch (const Pindle::RangeException& ex) {
         EXPECT_STREQ(ex.what(), message);
      }
   }
   // The lookup of VNI 10 never turns the all-ones VNI into text, so it still works with that
   // entry present.
   EXPECT_EQ(e.vniToVsiEntry(10), "          10 |    1\n");
}

}  // namespace
