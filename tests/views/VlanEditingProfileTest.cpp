// The ingress and egress VLAN-editing profile views.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Pindle/Exceptions.h"
#include "support/TraceCapture.h"
#include "support/ViewRun.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::EveProfile;
using Hardware::Velk::IvecFormat;
using Hardware::Velk::IvecIndex;
using Hardware::Velk::IveProfile;

// The dispatcher cases below pass the mode as a raw byte instead: 0 for the switch entries, 1 for
// the TAP-aggregation entries and 2 for both.
constexpr EvecFapMode switchMode = EvecFapMode::switchMode, tapMode = EvecFapMode::tapAggregation;

// IVE profiles 10, 2, 1 and 65538 (which must not alias profile 2): IVEC 3
// is selected by tag formats C and CC, profile 2 has two IVECs, IVECs 4 and 9
// have no format.
IvectEntries::Ptr ivectLab() {
   // Keys are a profile and a tag-format number, values an IVEC index. The goldens show the
   // numbers as names: 1 is C, 2 is S, 3 is P, 5 is CC, 6 is SC and 32 is U. The keys are added
   // out of profile order on purpose, because the view has to sort them.
   auto t = Pindle::make<IvectEntries>("ivect");
   t->ivecIndexIs({IveProfile{10}, 1}, 3);
   t->ivecIndexIs({IveProfile{2}, 2}, 5);
   t->ivecIndexIs({IveProfile{10}, 5}, 3);
   t->ivecIndexIs({IveProfile{1}, 3}, 9);
   // 65538 is 65536 + 2, so a profile number cut to 16 bits would put this row under profile 2.
   t->ivecIndexIs({IveProfile{65538}, 6}, 4);
   t->ivecIndexIs({IveProfile{2}, 32}, 6);
   return t;
}

IvecEntries::Ptr ivecLab() {
   auto t = Pindle::make<IvecEntries>("ivec");
   // Shown as 1 tag to remove, TPID profile 2 and outer tag 2,4,1, in the order VID source,
   // PCP/DEI source, TPID index. The inner tag is not set and shows as 0,0,0.
   t->ivecFormatIs(IvecIndex(3), {.tagsToRemove = 1,
                                  .tpidProfile = 2,
                                  .outerTpidIndex = 1,
                                  .outerVidSource = 2,
                                  .outerPcpDeiSource = 4});
   t->ivecFormatIs(IvecIndex(5), {.tpidProfile = 1});
   // Sets all eight fields by position. The golden row reads 2, 3, then 4,4,1 for the outer tag
   // and 5,5,2 for the inner one, so a mix-up of the two tags would show.
   t->ivecFormatIs(IvecIndex(6), {2, 3, 1, 2, 4, 5, 4, 5});
   return t;
}

// The format is itself the key that leads to an EVEC index, so an entry and its mapping must hold
// equal formats. This one shows as 1 tag to remove, outer 1,3,1 and inner 2,0,0.
const EvecFormat formatA{.tagsToRemove = 1,
                         .outerPcpDeiSource = 3,
                         .innerVidSource = 2,
                         .outerVidSource = 1,
                         .outerTpidIndex = 1};
const EvecFormat formatB{.tagsToRemove = 2};
const EvecFormat formatC{.outerPcpDeiSource = 1, .outerVidSource = 3};
// Left out of mappingLab(), so an entry with this format finds no EVEC index.
const EvecFormat unmapped{.tagsToRemove = 5};

// Switch entries of profiles 3 (tag formats C and S share one format) and
// 65538; a TAP-aggregation entry of profile 3 and one whose format has no index.
EvecStatus::Ptr evecLab() {
   auto s = Pindle::make<EvecStatus>();
   s->entryIs({switchMode, EveProfile{3}, 1}, {formatA});
   s->entryIs({tapMode, EveProfile{4}, 1}, {unmapped});
   s->entryIs({switchMode, EveProfile{65538}, 1}, {formatB});
   s->entryIs({tapMode, EveProfile{3}, 1}, {formatC});
   // Same profile, mode and format as the first entry, only the tag format differs. The two
   // therefore share one row, with C,S in the tag column and EVEC 10.
   s->entryIs({switchMode, EveProfile{3}, 2}, {formatA});
   return s;
}

// Resolving an entry takes two steps: the mode picks a FapModeEvecMapping, then the format picks
// the index in it. Formats A and B are known in switch mode only, format C in TAP mode only.
EvecMapping::Ptr mappingLab() {
   auto m = Pindle::make<EvecMapping>();
   auto sw = Pindle::make<FapModeEvecMapping>();
   sw->evecFormatIs(formatA, {10});
   sw->evecFormatIs(formatB, {11});
   auto tap = Pindle::make<FapModeEvecMapping>();
   tap->evecFormatIs(formatC, {20});
   m->fapModeEvecMappingIs(switchMode, sw);
   m->fapModeEvecMappingIs(tapMode, tap);
   return m;
}

// Builds new tables on each call, so a test can replace or drop one without affecting another test
// or a later lab().
velktest::Params lab() {
   velktest::Params p;
   p.ivectTable = ivectLab();
   p.ivecTable = ivecLab();
   p.evecStatus = evecLab();
   p.evecMapping = mappingLab();
   return p;
}

const std::string ive1 =
    "      1 iveProfileFlexEncapPop1Push0     P                         9       0       0      "
    "0,0,0      0,0,0\n";
// Two IVECs give two rows, and the second leaves the profile number and name blank.
const std::string ive2 =
    "      2 iveProfileFlexEncapPop2Push0     S                         5       0       1      "
    "0,0,0      0,0,0\n"
    "                                         U                         6       2       3      "
    "4,4,1      5,5,2\n";
const std::string ive10 =
    "     10 iveProfile10                     C,CC                      3       1       2      "
    "2,4,1      0,0,0\n";
// IVEC 4 has no format, so the index is shown and the columns after it are zero.
const std::string ive65538 =
    "  65538 iveProfile65538                  SC                        4       0       0      "
    "0,0,0      0,0,0\n";

const std::string eveHeader =
    "                                                                     Tags    Outer      "
    "Inner\n"
    "        Profile                          Tag                   Evec  To      New Tag    New "
    "Tag\n"
    "Profile Name                             Format                Index Remove  (VS,PS,TI) "
    "(VS,PS,TI)\n"
    "------- -------------------------------- --------------------- ----- ------- ---------- "
    "----------\n";
const std::string switchBlock =
    "Switch EVEC Entries: \n" + eveHeader +
    "      3 eveProfile3                      C,S                      10       1      1,3,1      "
    "2,0,0\n"
    "  65538 eveProfile65538                  C                        11       2      0,0,0      "
    "0,0,0\n";
// Profile 4 also has a TAP entry but no row here, since its format does not resolve.
const std::string tapBlock = "TAP Aggregation EVEC Entries: \n" + eveHeader +
                             "      3 eveProfile3                      C                        20 "
                             "      0      3,1,0      0,0,0\n";

struct ProfileCase {
   const char* name;
   bool egress;
   // 64 selects all profiles. Other numbers select just their own profile, also above 64: 65538 is
   // a valid choice, while 65 and 7 match no entry.
   std::uint32_t profile;
   std::uint8_t mode;  // egress only
   std::string text;
};

class VlanEditingProfiles : public testing::TestWithParam<ProfileCase> {};

TEST_P(VlanEditingProfiles, SelectsAndOrdersTheSections) {
   const ProfileCase& c = GetParam();
   velktest::ViewRun run(lab());
   // The ingress view takes no mode, so the mode of an ingress case is not passed on.
   const velktest::ViewResult r = c.egress ? run.call("eveProfileStatus", c.profile, c.mode)
                                           : run.call("iveProfileStatus", c.profile);
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_EQ(r.text, c.text);
}

// The switch section ends with a blank line even when no TAP section follows, and the TAP section
// has none. A section without rows loses its title and header too, which is why TAP mode for
// profile 65538 gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    VlanEditing, VlanEditingProfiles,
    testing::Values(ProfileCase{"IngressAboveAllIsEmpty", false, 65, 0, ""},
                    // Profiles by number whatever their order in the table.
                    ProfileCase{"IngressAll", false, 64, 0, ive1 + ive2 + ive10 + ive65538},
                    ProfileCase{"IngressNoEntries", false, 7, 0, ""},
                    ProfileCase{"IngressTwoFormatsOneIvec", false, 10, 0, ive10},
                    ProfileCase{"IngressSecondRowAndNo16BitAlias", false, 2, 0, ive2},
                    ProfileCase{"EgressTapModeOnlySwitchEntries", true, 65538, 1, ""},
                    ProfileCase{"EgressBothModes", true, 64, 2, switchBlock + "\n" + tapBlock},
                    ProfileCase{"EgressSwitchMode", true, 64, 0, switchBlock + "\n"},
                    ProfileCase{"EgressTapMode", true, 64, 1, tapBlock},
                    ProfileCase{"EgressNo16BitAlias", true, 2, 2, ""},
                    ProfileCase{"EgressOtherMode", true, 64, 3, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VlanEditing, ProfileNames) {
   EXPECT_EQ(iveProfileName(IveProfile{1}), "iveProfileFlexEncapPop1Push0");
   EXPECT_EQ(iveProfileName(IveProfile{2}), "iveProfileFlexEncapPop2Push0");
   // Profiles without a name of their own fall back to stringValue(), which the goldens show as
   // iveProfile10 for profile 10.
   EXPECT_EQ(iveProfileName(IveProfile{3}), Hardware::Velk::stringValue(IveProfile{3}));
}

TEST(VlanEditing, AnEgressEntryThatDoesNotResolveIsLeftOut) {
   velktest::TraceCapture trace;
   velktest::ViewRun run(lab());
   // The entry passes the profile and mode filter, then fails the format lookup. It was the only
   // candidate, so no header is printed either.
   EXPECT_EQ(run.entity().eveProfileStatus(EveProfile{4}, tapMode), "");
   EXPECT_TRUE(
       trace.has("0 eveProfileStatus: no EVEC index in FAP mode 1 for profile 4 tag format 1"));
   // The earlier trace line has to be cleared first, or the prefix check after this call would
   // find it.
   trace.clear();
   // Filtered out first: an entry of another profile or mode is not looked up.
   EXPECT_EQ(run.entity().eveProfileStatus(EveProfile{3}, tapMode), tapBlock);
   EXPECT_FALSE(trace.hasPrefix("0 eveProfileStatus"));

   velktest::Params p = lab();
   auto onlySwitch = Pindle::make<EvecMapping>();
   // With no mapping for TAP mode, its entries drop out together, and one trace line names the
   // mode instead of a profile and tag format.
   onlySwitch->fapModeEvecMappingIs(switchMode, mappingLab()->fapModeEvecMapping(switchMode));
   p.evecMapping = onlySwitch;
   EXPECT_EQ(velktest::ViewRun(p).entity().eveProfileStatus(EveProfile{64}, EvecFapMode{2}),
             switchBlock + "\n");
   EXPECT_TRUE(trace.has("0 eveProfileStatus: no EVEC mapping for FAP mode 1"));
}

TEST(VlanEditing, MissingObjects) {
   struct Case {
      const char* name;
      // A plain function pointer is enough because the lambdas capture nothing.
      void (*drop)(velktest::Params&);
      std::string ingress, egress;  // profile 64, both modes
   };
   const std::string zeros10 =
       "     10 iveProfile10                     C,CC                      3       0       0      "
       "0,0,0      0,0,0\n";
   // The rows stay apart although their formats are now both zero, because the indexes 5 and 6
   // still differ.
   const std::string zeros2 =
       "      2 iveProfileFlexEncapPop2Push0     S                         5       0       0      "
       "0,0,0      0,0,0\n"
       "                                         U                         6       0       0      "
       "0,0,0      0,0,0\n";
   // Each view depends on its own two objects. Without the IVEC table the ingress rows remain,
   // with zeros for the format. Without any of the other three objects the view that needs it is
   // empty.
   const Case cases[] = {
       {"no IVECT table", [](velktest::Params& p) { p.ivectTable = nullptr; }, "",
        switchBlock + "\n" + tapBlock},
       {"no IVEC table", [](velktest::Params& p) { p.ivecTable = nullptr; },
        ive1 + zeros2 + zeros10 + ive65538, switchBlock + "\n" + tapBlock},
       {"no EVEC status", [](velktest::Params& p) { p.evecStatus = nullptr; },
        ive1 + ive2 + ive10 + ive65538, ""},
       {"no EVEC mapping", [](velktest::Params& p) { p.evecMapping = nullptr; },
        ive1 + ive2 + ive10 + ive65538, ""},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      velktest::Params p = lab();
      // Must come before the ViewRun is built, since that is where the parameters are handed over.
      c.drop(p);
      velktest::ViewRun run(p);
      EXPECT_EQ(run.entity().iveProfileStatus(IveProfile{64}), c.ingress);
      EXPECT_EQ(run.entity().eveProfileStatus(EveProfile{64}, EvecFapMode{2}), c.egress);
   }
}

TEST(VlanEditing, OutOfRangeValuesEndTheOperation) {
   velktest::Params p = lab();
   auto badIndex = ivectLab();
   // Storing 129 succeeds. The exception comes only when the view reads the entry.
   badIndex->ivecIndexIs({IveProfile{5}, 1}, 129);
   p.ivectTable = badIndex;
   velktest::ViewRun run(p);
   try {
      run.entity().iveProfileStatus(IveProfile{64});
      ADD_FAILURE() << "no exception";
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(),
                   "Hardware::Velk::IvecIndex::value < Hardware::Velk::IvecIndex::min or > "
                   "Hardware::Velk::IvecIndex::null not allowed");
   }
   // Only a profile that is shown reads its indexes.
   EXPECT_EQ(run.entity().iveProfileStatus(IveProfile{10}), ive10);

   auto badFormat = evecLab();
   // Tag format 34 is what ends the view here: formatA itself resolves. An unmapped format only
   // leaves its entry out, while this throws.
   badFormat->entryIs({switchMode, EveProfile{3}, 34}, {formatA});
   // Starts from a new lab, so the bad IVECT table of the first half is gone.
   p = lab();
   p.evecStatus = badFormat;
   EXPECT_THROW(velktest::ViewRun(p).entity().eveProfileStatus(EveProfile{3}, switchMode),
                std::out_of_range);
}

}  // namespace
