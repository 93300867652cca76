// The private-VLAN table: rows, member marks and wraps, and what it does
// without parts of its configuration.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Pindle/Exceptions.h"
#include "support/TraceCapture.h"
#include "support/ViewRun.h"

namespace {

using Bridging::VlanType;
using Hardware::Velk::PvlanState;

// One entry for PvlanLab::vlan(). The defaults describe a listed member whose status is enabled,
// so a test spells out just what departs from that.
struct Member {
   const char* name;
   std::optional<PvlanState> state = PvlanState::enabled;  // nullopt: no status
   bool omitted = false;
};

// The five objects the table reads, filled per test.
struct PvlanLab {
   Bridging::Config::Ptr bridging = Pindle::make<Bridging::Config>();
   Vxlan::VtiStatusDir::Ptr vtiDir = Pindle::make<Vxlan::VtiStatusDir>();
   Vxlan::VtiStatus::Ptr vxlan1 = Pindle::make<Vxlan::VtiStatus>();
   Hardware::Velk::VidToFidMap::Ptr vidToFid = Pindle::make<Hardware::Velk::VidToFidMap>();
   Hardware::Velk::FidClassToFidDir::Ptr classes = Pindle::make<Hardware::Velk::FidClassToFidDir>();
   Hardware::Velk::PvlanIntfStatus::Ptr pvlan = Pindle::make<Hardware::Velk::PvlanIntfStatus>();

   // The directory holds the same Vxlan1 object that vni() writes to, so VNIs added after
   // construction still reach the table.
   PvlanLab() { vtiDir->vtiStatusIs(Zonet::IntfId("Vxlan1"), vxlan1); }

   // Sets up one row. The bridging map entry from secondary to primary makes the row appear; the
   // VlanConfig supplies its type and members. Do not confuse that map with the lab's vidToFid,
   // which fidClass() fills and which leads from a VLAN to its FID class.
   void vlan(std::uint16_t secondary, std::uint16_t primary, VlanType type,
             const std::vector<Member>& members) {
      bridging->vidToFidMapIs(secondary, primary);
      auto config = Pindle::make<Bridging::VlanConfig>(Bridging::VlanId(secondary));
      config->vlanTypeIs(type);
      for (const Member& m : members) {
         config->intfIs(Zonet::IntfId(m.name), {.omitFromMemberList = m.omitted});
         // Without a state the member is configured but has no status entry at all, which the
         // table treats differently from a status that is not enabled: it adds no mark.
         if (m.state) {
            pvlan->statusIs({secondary, Zonet::IntfId(m.name)}, {primary, *m.state, {}});
         }
      }
      bridging->vlanConfigIs(config);
   }
   void vni(std::uint16_t vlan, std::uint32_t vni) {
      vxlan1->vlanToVniMapIs(Bridging::VlanId(vlan), {vni});
   }
   // Enters the class for the VLAN and also allocates it. The Vxlan1 mark depends on both, and
   // MissingObjects takes them away one at a time.
   void fidClass(std::uint16_t vlan, std::uint8_t fidClass) {
      vidToFid->vidToFidMapInfoIs(Bridging::VlanId(vlan), {fidClass});
      classes->fidClassToFidIs(fidClass);
   }

   // Builds a new set of pointers on each call, so a test can null one of them without changing
   // the lab or the next call's result.
   velktest::Params params() const {
      velktest::Params p;
      p.bridgingConfig = bridging;
      p.vtiStatusDir = vtiDir;
      p.vxlanVidToFidMap = vidToFid;
      p.fidClassToFidStatus = classes;
      p.privateVlanStatus = pvlan;
      return p;
   }
   // The operation must report done even when objects are missing or the table is empty; failure
   // to configure something is not an error here.
   std::string show(const velktest::Params& p) const {
      const velktest::ViewResult r = velktest::ViewRun(p).call("pvlanStatus");
      EXPECT_EQ(r.code, Pindle::Res::done);
      return r.text;
   }
   std::string show() const { return show(params()); }
};

// Each row ends its own line, so the leading newline puts an empty line between the last row and
// the footnote.
const std::string footnote = "\n* Not programmed in hardware\n";
// As wide as the columns before the interface column (7 + 10 + 12 + 9 + 8, and a space), so a
// wrapped member lines up under the first.
const std::string blanks47(47, ' ');

TEST(PvlanStatus, TheWorkedRow) {
   PvlanLab lab;
   // Members go in as 2, 1 and must come out as Et1, Et2. The 8 characters of text and 20 blanks
   // fill an interface column of 28.
   lab.vlan(20, 10, VlanType::isolated, {{"Ethernet2"}, {"Ethernet1"}});
   lab.vni(20, 10020);
   lab.fidClass(20, 1);
   EXPECT_EQ(lab.show(), "     10        20       10020 isolated       1 Et1, Et2" +
                             std::string(20, ' ') + "\n");
}

TEST(PvlanStatus, MarkedMembersAndTheFootnote) {
   PvlanLab lab;
   // Vxlan1 is programmed only with a VNI, a FID class of 6 or less and that
   // class allocated; a status that is not enabled marks any member.
   lab.vlan(21, 10, VlanType::community, {{"Ethernet3", PvlanState::failed}, {"Vxlan1"}});
   // VLAN 21 meets all conditions for Vxlan1, so the failed Ethernet3 alone is marked: a mark
   // belongs to the member, not to the row.
   lab.vni(21, 10021);
   lab.fidClass(21, 2);
   lab.vlan(22, 10, VlanType::community, {{"Ethernet3", PvlanState::configured}, {"Vxlan1"}});
   // VLAN 22 gets no FID class, hence the "-" cell and a marked Vxlan1 although its status is
   // enabled.
   lab.vni(22, 10022);
   // VLAN 23 has a VNI and an allocated class, and its member has no status, so class 7 being
   // above 6 is what accounts for the mark.
   lab.vlan(23, 10, VlanType::isolated, {{"Vxlan1", std::nullopt}});
   lab.fidClass(23, 7);
   lab.vni(23, 10023);
   EXPECT_EQ(lab.show(), "     10        21       10021 community      2 Et3*, Vx1" +
                             std::string(19, ' ') +
                             "\n"
                             "     10        22       10022 community      - Et3*, Vx1*" +
                             std::string(18, ' ') +
                             "\n"
                             "     10        23       10023 isolated       7 Vx1*" +
                             std::string(24, ' ') + "\n" + footnote);
}

struct WrapCase {
   const char* name;
   std::vector<Member> members;
   std::string text;  // the interface column
};

class PvlanWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(PvlanWrap, WrapsBeforeAMemberThatWouldPassColumn27) {
   PvlanLab lab;
   // No VNI and no FID class are set, so both cells are "-" and the text before the interface
   // column is the same for each case.
   lab.vlan(30, 25, VlanType::isolated, GetParam().members);
   const std::string row = lab.show();
   const std::string prefix = "     25        30           - isolated       - ";
   // Has to be an assertion that stops the test: it proves the row is at least as long as the
   // prefix, without which the substr below could throw.
   ASSERT_EQ(row.substr(0, prefix.size()), prefix);
   // Taking the footnote from the row itself hides no wrong mark, since the expected text spells
   // out each asterisk.
   const bool marked = row.find('*') != std::string::npos;
   EXPECT_EQ(row.substr(prefix.size()), GetParam().text + "\n" + (marked ? footnote : ""));
}

const Member et10{"Ethernet10"}, et11{"Ethernet11"}, et12{"Ethernet12"};
const Member failed(const char* name) {
   return {name, PvlanState::failed};
}

// Po1234567 gives 16 + 9 + 2 = 27 and stays; Po12345678 gives 28 and wraps. A marked Po1234567
// also reaches 28, through the mark. The comma stays on the line that is left, and each line is
// padded to 28. In TwoWraps the count starts again after a wrap: four names take 22, and a fifth
// would make 28. Cpu is left out without its omit flag being set.
INSTANTIATE_TEST_SUITE_P(
    PvlanStatus, PvlanWrap,
    testing::Values(
        // "Et10, Et11, Et12" is 16 characters; the next member counts its
        // name, 2 for ", " and 1 for a mark.
        WrapCase{"Exactly27Fits",
                 {et10, et11, et12, {"Port-Channel1234567"}},
                 "Et10, Et11, Et12, Po1234567 "},
        WrapCase{"At28Wraps",
                 {et10, et11, et12, {"Port-Channel12345678"}},
                 "Et10, Et11, Et12,           \n" + blanks47 + "Po12345678" + std::string(18, ' ')},
        WrapCase{"MarkedExactly27Fits",
                 {et10, et11, et12, failed("Port-Channel123456")},
                 "Et10, Et11, Et12, Po123456* "},
        WrapCase{"MarkedAt28Wraps",
                 {et10, et11, et12, failed("Port-Channel1234567")},
                 "Et10, Et11, Et12,           \n" + blanks47 + "Po1234567*" + std::string(18, ' ')},
        // The longest short name there is (24), marked: written whole on
        // the first line, and the next member wraps.
        WrapCase{"LongFirstMember",
                 {failed("Ethernet4095/1023/1023.4194303"), {"Port-Channel1"}},
                 "Et4095/1023/1023.4194303*,  \n" + blanks47 + "Po1" + std::string(25, ' ')},
        WrapCase{"TwoWraps",
                 {et10,
                  et11,
                  et12,
                  {"Ethernet13"},
                  {"Ethernet14"},
                  {"Ethernet15"},
                  {"Ethernet16"},
                  {"Ethernet17"},
                  {"Ethernet18"}},
                 "Et10, Et11, Et12, Et13,     \n" + blanks47 + "Et14, Et15, Et16, Et17,     \n" +
                     blanks47 + "Et18" + std::string(24, ' ')},
        WrapCase{"OnlyCpuAndOmitted",
                 {{"Cpu"}, {"Ethernet5", PvlanState::enabled, true}},
                 std::string(28, ' ')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PvlanStatus, RowsByPrimaryThenSecondaryWhateverTheOrder) {
   PvlanLab lab;
   // Entered in the reverse of the expected order, so insertion order cannot pass for sorting.
   // VLANs without members still get rows.
   lab.vlan(30, 25, VlanType::isolated, {});
   lab.vlan(21, 10, VlanType::community, {});
   lab.vlan(20, 10, VlanType::isolated, {});
   const std::string text = lab.show();
   const auto at = [&](const char* s) { return text.find(s); };
   EXPECT_LT(at("     10        20"), at("     10        21"));
   EXPECT_LT(at("     10        21"), at("     25        30"));
}

TEST(PvlanStatus, EmptyVidToFidMapGivesNothing) {
   PvlanLab lab;
   lab.vlan(20, 10, VlanType::isolated, {{"Ethernet1", PvlanState::failed}});
   // The VlanConfig and the failed status stay behind. Neither brings up a row, and a mark that is
   // not shown brings no footnote.
   lab.bridging->vidToFidMapDel(20);
   EXPECT_EQ(lab.show(), "");
}

TEST(PvlanStatus, ASecondaryVlanWithoutConfigurationHasNoTypeOrMembers) {
   PvlanLab lab;
   lab.bridging->vidToFidMapIs(40, 25);
   // The capture has to exist before show() runs, or the level-0 message would be missed.
   velktest::TraceCapture trace;
   EXPECT_EQ(lab.show(),
             "     25        40           - -              - " + std::string(28, ' ') + "\n");
   EXPECT_TRUE(trace.has("0 pvlanStatus: no vlanConfig for secondary VLAN 40"));
}

TEST(PvlanStatus, MissingObjects) {
   PvlanLab lab;
   lab.vlan(20, 10, VlanType::isolated, {{"Ethernet1"}, {"Vxlan1"}});
   lab.vni(20, 10020);
   lab.fidClass(20, 1);
   const std::string programmed =
       "     10        20       10020 isolated       1 Et1, Vx1" + std::string(20, ' ') + "\n";
   // Fixes the complete row first, so that each difference below comes from the one pointer a case
   // drops.
   ASSERT_EQ(lab.show(), programmed);

   struct Case {
      const char* name;
      void (*drop)(velktest::Params&);
      std::string text;
   };
   // Without statuses nothing is marked. Each of the other three objects affects Vxlan1 but not
   // Ethernet1: losing the VTI directory also blanks the VNI, losing the map blanks the class, and
   // losing the classes keeps the 1 yet counts it as not allocated.
   const Case cases[] = {
       {"no bridging configuration", [](velktest::Params& p) { p.bridgingConfig = nullptr; }, ""},
       {"no PVLAN statuses", [](velktest::Params& p) { p.privateVlanStatus = nullptr; },
        programmed},
       {"no VTI statuses", [](velktest::Params& p) { p.vtiStatusDir = nullptr; },
        "     10        20           - isolated       1 Et1, Vx1*" + std::string(19, ' ') + "\n" +
            footnote},
       {"no VID-to-FID map", [](velktest::Params& p) { p.vxlanVidToFidMap = nullptr; },
        "     10        20       10020 isolated       - Et1, Vx1*" + std::string(19, ' ') + "\n" +
            footnote},
       {"no FID classes", [](velktest::Params& p) { p.fidClassToFidStatus = nullptr; },
        "     10        20       10020 isolated       1 Et1, Vx1*" + std::string(19, ' ') + "\n" +
            footnote},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      velktest::Params p = lab.params();
      c.drop(p);
      EXPECT_EQ(lab.show(p), c.text);
   }
}

TEST(PvlanStatus, OutOfRangeValuesEndTheOperation) {
   PvlanLab lab;
   lab.vlan(20, 10, VlanType::isolated, {});
   // VLAN 20 is a good row beside the bad key 4095; the exception still ends the whole operation
   // instead of skipping one row.
   lab.bridging->vidToFidMapIs(4095, 10);
   velktest::ViewRun run(lab.params());
   EXPECT_THROW(
       {
          try {
             run.entity().pvlanStatus();
          } catch (const Pindle::RangeException& e) {
             EXPECT_STREQ(e.what(), "Bridging::VlanId::value < 1 or > 4094 not allowed");
             // Rethrown so that EXPECT_THROW sees the exception; the inner catch is there to
             // compare the message.
             throw;
          }
       },
       Pindle::RangeException);

   PvlanLab typed;
   // The cast makes a type outside the ones the table can name. The lookup fails with a standard
   // exception, not a Pindle one.
   typed.vlan(20, 10, static_cast<VlanType>(3), {});
   velktest::ViewRun run2(typed.params());
   EXPECT_THROW(
       {
          try {
             run2.entity().pvlanStatus();
          } catch (const std::out_of_range& e) {
             // This is libstdc++'s wording for a failed unordered_map::at, so the check is tied to
             // that standard library.
             EXPECT_STREQ(e.what(), "_Map_base::at");
             throw;
          }
       },
       std::out_of_range);
}

}  // namespace
