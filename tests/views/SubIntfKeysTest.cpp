// The sub-interface keys and encapsulation (fields 172, 173, 174 and 132)
// through the dispatcher.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Pindle/Exceptions.h"
#include "support/SubIntfLab.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::PortMap;
using velktest::SubIntfLab;

// Calls the entity through its numbered fields and checks what comes back: a sub-interface's
// encapsulation, its ingress and egress keys, and a port's default LIF. A test fills a SubIntfLab,
// creates the entity from it, then passes the field number with pointers to the arguments. The
// rows of the two case tables run on a new lab per row, so no row depends on state left by
// another. Lookups that miss return the same invalid index whatever the reason, so the trace line
// is what tells the reasons apart.
constexpr std::uint16_t encapField = 172, isemKeyField = 173, unmatchedField = 174,
                        esemKeyField = 132;

// The argument array holds pointers to non-const data, hence the cast. The configuration pointer
// is itself the argument, not the address of a variable holding it, so a null c arrives as a null
// configuration.
Omba::VlanTagEncap encapOf(CliHelper& e, const Interface::SubIntfConfig::PtrConst& c) {
   return velktest::callValue<Omba::VlanTagEncap>(e, encapField,
                                                  {const_cast<Interface::SubIntfConfig*>(c.ptr())});
}

TEST(SubIntfEncap, IsTheFirstPairOfTheFirstEntry) {
   SubIntfLab lab;
   auto e = lab.sw.create();
   auto c = Pindle::make<Interface::SubIntfConfig>(Zonet::IntfId("Ethernet1.100"));
   auto flex = Pindle::make<Omba::FlexEncap>();
   // flex is handed over before it has entries and is edited afterwards. The later checks expect
   // those edits to show, so c has to refer to this same object.
   c->flexEncapIs(flex);
   // No entries, then an entry without pairs: the default encapsulation.
   EXPECT_EQ(encapOf(*e, c), Omba::VlanTagEncap{});
   flex->entryIs("first", Omba::FlexEncapEntry{});
   EXPECT_EQ(encapOf(*e, c).outerVid, 4095);
   Omba::FlexEncapEntry second;
   // VID 7 must not come back while "first" exists: an entry without pairs still decides, and the
   // lookup does not go on to the next entry.
   second.vlanTagEncapPairIs({.outerVid = 7});
   flex->entryIs("second", second);
   EXPECT_EQ(encapOf(*e, c).outerVid, 4095);  // the first entry decides
   flex->entryDel("first");
   const Omba::VlanTagEncap pair{.outerVid = 100, .outerTpid = 0x88a8, .innerVid = 4095};
   Omba::FlexEncapEntry first;
   first.vlanTagEncapPairIs(pair);
   // A second pair in the same entry. If the last pair won, the check would see VID 200 instead of
   // 100.
   first.vlanTagEncapPairIs({.outerVid = 200});
   flex->entryIs("first", first);
   // This leaves "first" as the sole entry, so the check does not depend on where a re-added entry
   // lands in the order.
   flex->entryDel("second");
   EXPECT_EQ(encapOf(*e, c), pair);
   // A null configuration gives the default encapsulation.
   EXPECT_EQ(encapOf(*e, nullptr), Omba::VlanTagEncap{});
}

// EXPECT_DEATH runs the call in a child process and matches the pattern against its stderr, so the
// failed check does not end the test run. This differs from a null configuration, which is
// answered with the default encapsulation.
TEST(SubIntfEncapDeathTest, WithoutFlexibleEncapsulationIsAFailedCheck) {
   SubIntfLab lab;
   auto e = lab.sw.create();
   auto c = Pindle::make<Interface::SubIntfConfig>(Zonet::IntfId("Ethernet1.100"));
   EXPECT_DEATH(encapOf(*e, c), "text: flexEncap");
}

struct KeyCase {
   const char* name;
   Hardware::Velk::FapType fapType;
   std::uint32_t vlanDomain;
   Omba::VlanTagEncap encap;
   std::uint64_t value;  // w1:w0 of the key; w2 = w3 = 0, key type 4
};

class SubIntfIsemKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SubIntfIsemKey, Encodes) {
   const KeyCase& c = GetParam();
   SubIntfLab lab(c.fapType);
   // 0x8100 sits at hardware index 1, 0x88a8 at 2 (the lab's TPID profile).
   lab.bridging->switchIntfConfigIs(Zonet::IntfId("Ethernet1"), {77});
   auto e = lab.sw.create();
   // The parent is the part before the dot, Ethernet1, whose native VLAN was set to 77 above. The
   // untagged row expects that 77 in its key.
   Zonet::IntfId sub("Ethernet1.100");
   // The row is const and the arguments are passed as non-const pointers, so the domain and the
   // encapsulation are copied to locals first.
   std::uint32_t vd = c.vlanDomain;
   Omba::VlanTagEncap encap = c.encap;
   const auto key = velktest::callValue<ISemKeyInAc>(*e, isemKeyField, {&sub, &vd, &encap});
   EXPECT_EQ(key.keyType(), semKeyType::isemInAc);
   EXPECT_EQ(key.value(), c.value) << std::hex << key.value();
   // value() covers only the low two words, so the upper two need their own check. OR-ing them
   // lets one comparison prove both zero.
   EXPECT_EQ(key.word(2) | key.word(3), 0u);
}

constexpr auto j1 = Hardware::Velk::fapTypeJericho, j2 = Hardware::Velk::fapTypeJericho2;
// TPID index 1 in its two places: the outer index starts at bit 35 and the inner one at bit 38.
constexpr std::uint64_t tpid1Outer = 1ull << 35, tpid1Inner = 1ull << 38;

// SingleTag is 0x32405 = 100 << 11 | 1 << 10 | 5: outer VID, a tag bit, VLAN domain. An inner tag
// adds bit 9 and its VID from bit 23, which makes 0x32605. Jericho leaves the TPID indexes out
// while the TPIDs are the defaults, but an inner 0x88a8 brings in the outer index too; Jericho2
// writes them even for the defaults. Domain 0x2ff keeps nine bits, 0xff. Outer VID 4097 is encoded
// as 1, while 4095 and 4098 give an all-zero key.
INSTANTIATE_TEST_SUITE_P(
    SubIntfIsemKey, SubIntfIsemKey,
    ::testing::Values(
        KeyCase{"SingleTag", j1, 5, {.outerVid = 100}, 0x32405},
        KeyCase{"SingleTagJericho2", j2, 5, {.outerVid = 100}, 0x32405 | tpid1Outer},
        KeyCase{
            "SingleTag88a8", j1, 5, {.outerVid = 100, .outerTpid = 0x88a8}, 0x32405 | 2ull << 35},
        KeyCase{"DoubleTag", j1, 5, {.outerVid = 100, .innerVid = 30}, 0x32605 | 30ull << 23},
        KeyCase{"DoubleTagJericho2",
                j2,
                5,
                {.outerVid = 100, .innerVid = 30},
                0x32605 | 30ull << 23 | tpid1Outer | tpid1Inner},
        KeyCase{"DoubleTagInner88a8",
                j1,
                5,
                {.outerVid = 100, .innerVid = 30, .innerTpid = 0x88a8},
                0x32605 | 30ull << 23 | tpid1Outer | 2ull << 38},
        KeyCase{"UnregisteredTpidIndex5",
                j1,
                5,
                {.outerVid = 100, .outerTpid = 0x9100},
                0x32405 | 5ull << 35},
        KeyCase{"PortMode", j1, 5, {.outerVid = 4095}, 0},
        KeyCase{"UntaggedTakesTheParentsNativeVlan",
                j1,
                5,
                {.outerVid = 4096, .innerVid = 4096},
                5 | 77ull << 11},
        KeyCase{"UntaggedWithAnInnerTag", j1, 5, {.outerVid = 4096, .innerVid = 10}, 0},
        KeyCase{"VlanDomainKeepsNineBits", j1, 0x2ff, {.outerVid = 100}, 0x32400 | 0xff},
        KeyCase{"Vid4097ByItsLow12Bits", j1, 5, {.outerVid = 4097}, 0x405 | 1ull << 11},
        KeyCase{"Vid4098", j1, 5, {.outerVid = 4098}, 0},
        KeyCase{
            "Inner4097IsATag", j1, 5, {.outerVid = 100, .innerVid = 4097}, 0x32605 | 1ull << 23}),
    [](const auto& i) { return std::string(i.param.name); });

// Ethernet9 has no switch configuration to supply a native VLAN. The result is wholly zero, so
// even VLAN domain 5 is left out rather than giving a half-built key.
TEST(SubIntfIsemKey, UntaggedWithoutParentConfigurationIsAllZero) {
   SubIntfLab lab;
   auto e = lab.sw.create();
   Zonet::IntfId sub("Ethernet9.1");
   std::uint32_t vd = 5;
   Omba::VlanTagEncap encap{.outerVid = 4096, .innerVid = 4096};
   EXPECT_EQ(velktest::callValue<ISemKeyInAc>(*e, isemKeyField, {&sub, &vd, &encap}).value(), 0u);
}

TEST(SubIntfEsemKey, Jericho2DropsTheVlanDomain) {
   // Bits are set on both sides of the VSI, and words 2 and 3 are non-zero, so that whatever a
   // chip drops shows up in the comparison.
   ESemKeyVdVsi key(0xabc | 10u << 12 | 0xfu << 28, 0x3u | 0x20u, 0x55, 0x66, 21);
   for (auto type : {j1, j2}) {
      SubIntfLab lab(type);
      auto e = lab.sw.create();
      const auto held = velktest::callValue<ESemKeyVdVsi>(*e, esemKeyField, {&key});
      EXPECT_EQ(held.keyType(), semKeyType::esemVdVsi);
      EXPECT_EQ(held.word(2) | held.word(3), 0u);
      if (type == j2) {
         // Of the key above, Jericho2 keeps VSI 10 from bit 12 and bit 5 of word 1, which is bit
         // 37 of the value. The low 12 bits (0xabc), the top four bits of word 0 and the low two
         // of word 1 are cleared.
         EXPECT_EQ(held.value(), 10ull << 12 | 1ull << 37);
         EXPECT_EQ(held.vsi(), 10u);
      } else {
         // Jericho keeps the low 64 bits unchanged; only words 2 and 3 are cleared, as checked
         // above for both chips.
         EXPECT_EQ(held.value(), key.value());
      }
   }
}

// The default LIF of a port; each miss is told by its level-0 trace.
struct UnmatchedCase {
   const char* name;
   Hardware::Velk::FapType fapType;
   PortMap portMap;
   Hardware::Velk::FapRevision revision;
   std::optional<std::uint32_t> lif;      // the Jericho entry's LIF number, or the mapping's index
   std::optional<VelkLifIndex> expected;  // nullopt: the invalid index
   const char* trace;                     // the level-0 line of a miss
};

class UnmatchedLif : public ::testing::TestWithParam<UnmatchedCase> {};

TEST_P(UnmatchedLif, Finds) {
   const UnmatchedCase& c = GetParam();
   SubIntfLab lab(c.fapType);
   lab.port("Ethernet1", 1, c.portMap, 1);
   // The revision is stored under the FAP id of the row's port map, and on Jericho it selects the
   // LIF base. Revision 4 has none, which is a miss of its own.
   lab.sw.status->fapRevisionIs(c.portMap.fapId, c.revision);
   const Zonet::IntfId port("Ethernet1");
   if (c.lif) {
      // The same number goes into both sources, whichever chip the row uses. Jericho reads it as a
      // LIF number and subtracts the base, so 0x8003 on revision 3 leaves 3 and gives
      // VelkLifIndex(2, 2). Jericho2 takes the mapping's 1234 as the index directly.
      lab.defaultLifs->defaultPortLifIs({port, *c.lif});
      lab.portLifs->lifIndexIs(c.portMap, {*c.lif});
   }
   auto e = lab.create();
   // Opened after create() and before the call, so that the lines checked below belong to the
   // lookup and not to the setup.
   velktest::TraceCapture trace("VelkTunnelCli/0");
   Zonet::IntfId arg = port;
   const auto lif = velktest::callValue<VelkLifIndex>(*e, unmatchedField, {&arg});
   EXPECT_EQ(lif, c.expected.value_or(VelkLifIndex::invalid()));
   if (c.trace) {
      // The message prints the first captured line, and the ternary guards against indexing an
      // empty list when nothing was traced.
      EXPECT_TRUE(trace.has(std::string("0 unmatchedSubIntfLifIndex: ") + c.trace))
          << (trace.lines().empty() ? "no trace" : trace.lines()[0]);
   } else {
      // A successful lookup must be silent. The index into lines() is evaluated only when this
      // check fails, and then there is at least one line.
      EXPECT_TRUE(trace.lines().empty()) << trace.lines()[0];
   }
}

// Revision 3 has LIF base 0x4000: multiplier x base is 0x8000 (0x4000 on revision 5).
INSTANTIATE_TEST_SUITE_P(
    UnmatchedLif, UnmatchedLif,
    ::testing::Values(
        UnmatchedCase{"JerichoEntry", j1, {0, 1, 0}, 3, 0x8000 + 3, VelkLifIndex(2, 2), nullptr},
        UnmatchedCase{
            "QumranAxRevision5", j1, {0, 1, 0}, 5, 0x4000 + 3, VelkLifIndex(2, 2), nullptr},
        UnmatchedCase{"JerichoNoEntry",
                      j1,
                      {0, 1, 0},
                      3,
                      std::nullopt,
                      std::nullopt,
                      "inLif not found in unmatchedSubIntfDefaultLifConfig."},
        UnmatchedCase{"BelowTheBaseDoesNotWrap",
                      j1,
                      {0, 1, 0},
                      3,
                      5,
                      std::nullopt,
                      "lif 5 below the base 32768"},
        UnmatchedCase{"NoLifBaseForTheRevision",
                      j1,
                      {0, 1, 0},
                      4,
                      0x8003,
                      std::nullopt,
                      "no LIF base for revision 4"},
        UnmatchedCase{"Jericho2Mapping", j2, {0, 1, 0}, 6, 1234, VelkLifIndex(1234, 2), nullptr},
        UnmatchedCase{"Jericho2NoMapping",
                      j2,
                      {0, 1, 0},
                      6,
                      std::nullopt,
                      std::nullopt,
                      "inLif not found in defaultPortLifMapping"},
        UnmatchedCase{"InvalidPortMapByItsFapIdAlone",
                      j1,
                      {0x800, 1, 0},
                      3,
                      0x8003,
                      std::nullopt,
                      "invalid portMap for intfId: Ethernet1"}),
    [](const auto& i) { return std::string(i.param.name); });

// An index out of range is not treated as a miss: the exception passes through the dispatcher to
// the caller instead of becoming the invalid index. The field is called directly with a result
// slot, which is never read because the call throws.
TEST(UnmatchedLif, AMappingIndexAboveNullIsTheRangeException) {
   SubIntfLab lab(j2);
   lab.port("Ethernet1", 1, {0, 1, 0}, 1);
   lab.portLifs->lifIndexIs({0, 1, 0}, {0x20001});
   auto e = lab.create();
   Zonet::IntfId port("Ethernet1");
   VelkLifIndex out;
   void* args[] = {&port};
   EXPECT_THROW(e->inspectField(&out, unmatchedField, Pindle::Op::call, nullptr, args),
                Pindle::RangeException);
}

}  // namespace
