// The sub-interface gatherers (fields 168 to 171) through the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pindle/Exceptions.h"
#include "support/SubIntfLab.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::PortMap;
using velktest::SubIntfLab;
using velktest::SubIntfSpec;
using VelkTunnelLib::SubIntfPrintInfo;

// Field numbers as the dispatcher takes them. The entry field has a sixth argument, the variant,
// which the three layer fields lack.
constexpr std::uint16_t entryField = 168, l2l3Field = 169, l3Field = 170, l2Field = 171;
constexpr auto bridged = Interface::intfForwardingModelBridged;
constexpr auto routed = Interface::intfForwardingModelRouted;

// The name with which a gatherer opens its trace lines. The last branch is meant for l3Field; the
// cases below do not pass entryField.
const char* gathererName(std::uint16_t field) {
   return field == l2l3Field ? "subIntfL2L3EntryHelper"
          : field == l2Field ? "subIntfL2EntryHelper"
                             : "subIntfL3EntryHelper";
}

// The dispatcher takes its arguments as untyped pointers, so the const has to go. The result owns
// nothing: the handle it was taken from must live until the call is over.
template <class T>
void* raw(const Pindle::Ptr<const T>& p) {
   return const_cast<T*>(p.ptr());
}

// One sub-interface, Ethernet1.10 on Ethernet1 (FAP 0, port 1, VLAN domain 1).
struct Gather {
   SubIntfLab lab;
   SubIntfSpec spec;
   Zonet::IntfId port{"Ethernet1"};
   Zonet::IntfId sub{"Ethernet1.10"};
   std::uint16_t vsi = 0;
   CliHelper::Ptr e;

   // Fills in the port and the description of the sub-interface only. Tests change spec first and
   // then call config() and program(), which write the tables from it.
   explicit Gather(Hardware::Velk::FapType type = Hardware::Velk::fapTypeJericho,
                   Interface::IntfForwardingModel model = bridged, PortMap map = {0, 1, 0})
       : lab(type) {
      lab.port("Ethernet1", 1, map, 1);
      lab.sw.status->fapRevisionIs(0, 3);
      spec.name = "Ethernet1.10";
      spec.outerVid = 10;
      spec.model = model;
      spec.lif = 4660;
      // Differs from the native VLAN 30, which also serves as the VSI argument, so the two cannot
      // be mixed up unnoticed.
      spec.lifVsi = 10;
      spec.nativeVlan = 30;
      spec.globalOutlif = 5000;
      spec.localOutlif = 100;
      spec.egressVid1 = 10;
      spec.egressVid2 = 20;
      spec.eve = 3;
      vsi = spec.nativeVlan;
   }

   SubIntfPrintInfo::Ptr call(std::uint16_t field, std::uint8_t variant = 0) {
      // Made at the first call unless the test has made it already, so the lab must be complete by
      // then.
      if (!e) e = lab.create();
      // Both handles are kept in locals because args holds bare pointers into them.
      const auto config = lab.configs->intfConfig(sub);
      const auto status = lab.statuses->intfStatus(sub);
      // The order is fixed by the dispatcher: port, sub-interface, configuration, status, VSI.
      // Nothing checks the types behind the pointers.
      std::vector<void*> args = {&port, &sub, raw(config), raw(status), &vsi};
      if (field == entryField) args.push_back(&variant);
      return velktest::callRecord(*e, field, args);
   }
};

struct GatherCase {
   const char* name;
   std::uint16_t field;
   Interface::IntfForwardingModel model;
   std::uint16_t outerVid;  // 4095: port mode
   bool isemEntry;
   std::uint32_t lifType;
   bool defaultLif;
   int kind;           // -1: no record
   const char* trace;  // the gatherer's level-0 line, after "<name>: "; null: none
};

class GathererDifferences : public ::testing::TestWithParam<GatherCase> {};

TEST_P(GathererDifferences, Hold) {
   const GatherCase& c = GetParam();
   Gather g(Hardware::Velk::fapTypeJericho, c.model);
   g.spec.outerVid = c.outerVid;
   // Has to come before config() and program(), which use the number; it is also the LIF index the
   // record must show.
   if (c.outerVid == 4095) g.spec.lif = 2;  // the default LIF number 2 x base + 3
   g.lab.config(g.spec);
   g.lab.program(g.spec, 0, 1);
   // Emptied after program() has filled it, so the rest of the programming stays intact and the
   // exact-match entry alone is missing.
   if (!c.isemEntry) g.lab.sem = {};
   // Written after program() so that the LIF type of the case is the one that counts.
   g.lab.lifEntry(g.spec.lif, c.lifType, {g.spec.lifVsi, 0, 0, 0, 0});
   if (c.defaultLif) g.lab.defaultLifs->defaultPortLifIs({g.port, 0x8003});
   // Created before the capture starts, so trace lines from the creation do not mix with those of
   // the gatherer.
   g.e = g.lab.create();
   velktest::TraceCapture trace("VelkTunnelCli/0");
   const auto info = g.call(c.field);
   if (c.kind < 0) {
      EXPECT_EQ(info, nullptr);
   } else {
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(info->kind(), c.kind);
      EXPECT_EQ(info->lifIndex(), g.spec.lif);
   }
   const std::string prefix = std::string("0 ") + gathererName(c.field);
   if (c.trace) {
      EXPECT_TRUE(trace.has(prefix + ": " + c.trace)) << c.trace;
   } else {
      // Checks the silent cases: a gatherer may end without a record and without a line, and which
      // of them do is part of what is tested.
      EXPECT_FALSE(trace.hasPrefix(prefix)) << trace.lines()[0];
   }
}

// The kinds are 0 for the combined record, 1 for Layer 2 and 2 for Layer 3. The same fault can end
// differently: with LIF type 9 the combined gatherer says "lif entry not found", while the other
// two end silently.
INSTANTIATE_TEST_SUITE_P(
    Gather, GathererDifferences,
    ::testing::Values(GatherCase{"L2L3Bridged", l2l3Field, bridged, 10, true, 4, false, 0, nullptr},
                      GatherCase{"L2L3Routed", l2l3Field, routed, 10, true, 4, false, 0, nullptr},
                      GatherCase{"L2Bridged", l2Field, bridged, 10, true, 4, false, 1, nullptr},
                      GatherCase{"L3Routed", l3Field, routed, 10, true, 4, false, 2, nullptr},
                      GatherCase{"L2L3PortModeTakesTheDefaultLif", l2l3Field, bridged, 4095, false,
                                 4, true, 0, nullptr},
                      GatherCase{"L2PortModeTakesTheDefaultLif", l2Field, bridged, 4095, false, 4,
                                 true, 1, nullptr},
                      GatherCase{"L3PortModeEnds", l3Field, routed, 4095, false, 4, true, -1,
                                 "unsupported encap type for subIntfId: Ethernet1.10"},
                      GatherCase{"L2L3PortModeWithoutDefaultLif", l2l3Field, bridged, 4095, false,
                                 4, false, -1, "lifIndex not found"},
                      // The invalid index reads as the empty entry: the end is silent.
                      GatherCase{"L2PortModeWithoutDefaultLif", l2Field, bridged, 4095, false, 4,
                                 false, -1, nullptr},
                      GatherCase{"L2L3LifTypeNot4", l2l3Field, bridged, 10, true, 9, false, -1,
                                 "lif entry not found"},
                      GatherCase{"L2LifTypeNot4", l2Field, bridged, 10, true, 9, false, -1,
                                 nullptr},
                      GatherCase{"L3LifTypeNot4", l3Field, routed, 10, true, 9, false, -1, nullptr},
                      GatherCase{"NoIsemEntry", l2Field, bridged, 10, false, 4, false, -1,
                                 "isemEntry not present"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(GatherEgress, BridgedShowsTheLocalOutLifAndTheEedbTag) {
   Gather g;
   g.lab.config(g.spec);
   g.lab.program(g.spec, 0, 1);
   const auto info = g.call(l2Field);
   ASSERT_NE(info, nullptr);
   EXPECT_EQ(info->subIntfName(), "Ethernet1.10");
   EXPECT_EQ(info->fapPort(), "Ethernet1");
   EXPECT_EQ(info->outAcIndex(), 100u);  // read at out-AC 50, shown as the local out-LIF
   // The tag joins the two egress VLAN ids of the spec, 10 and 20.
   EXPECT_EQ(info->outAcTag(), "10,20");
   EXPECT_EQ(info->eveProfile(), 3);
   const auto l2 = Pindle::dynamicCast<const VelkTunnelLib::L2SubIntfPrintInfo>(info);
   ASSERT_NE(l2, nullptr);
   // The global out-LIF of the spec, the link between the sub-interface and its out-AC on the
   // bridged path.
   EXPECT_EQ(l2->glemIndex(), 5000u);
}

// Routed on Jericho: the ESEM out-LIF and its EEDB entry; the Layer-3 extras
// from the in-LIF entry.
TEST(GatherEgress, RoutedWithTheFlagClearReadsTheEedb) {
   Gather g(Hardware::Velk::fapTypeJericho, routed);
   g.lab.config(g.spec);
   g.lab.program(g.spec, 0, 1);
   // Replaces the entry written by program(). In the second word, 5 << 7 is the QoS profile 5 and
   // 0x12 << 24 the protection pointer, printed with six digits as 0x000012; bit 57 of the fourth
   // word gives propagation profile 1.
   g.lab.lifEntry(g.spec.lif, 4, {10, 5u << 7 | 0x12ull << 24, 0, 1ull << 57, 0});
   const auto info = Pindle::dynamicCast<const VelkTunnelLib::L3SubIntfPrintInfo>(g.call(l3Field));
   ASSERT_NE(info, nullptr);
   EXPECT_EQ(info->outAcIndex(), 100u);
   EXPECT_EQ(info->outAcTag(), "10,20");
   EXPECT_EQ(info->eveProfile(), 3);
   EXPECT_EQ(info->qosProfile(), 5);
   EXPECT_EQ(info->protectionPointer(), "0x000012");
   EXPECT_EQ(info->propagationProfile(), 1);
}

TEST(GatherEgress, RoutedWithTheFlagSetTakesThePayload) {
   Gather g(Hardware::Velk::fapTypeJericho2, routed);
   // Replaces revision 3 from the constructor; together with the Jericho2 type this selects the
   // path that takes the egress data from the payload.
   g.lab.sw.status->fapRevisionIs(0, 6);
   g.lab.config(g.spec);
   g.lab.program(g.spec, 0, 1);
   // The key carries no VLAN domain: another domain reads the same entry.
   g.lab.vlanDomains->vlanDomainIs({0, 1, 0}, {9, 9});
   // The ingress lookup does depend on the domain, so it needs an entry for domain 9; the egress
   // entry stays the one program() wrote.
   g.lab.isemEntry(0, 9, 10, g.spec.lif);
   const auto info = Pindle::dynamicCast<const VelkTunnelLib::L3SubIntfPrintInfo>(g.call(l3Field));
   ASSERT_NE(info, nullptr);
   // The payload supplies tag and EVE profile but no out-LIF, so the index stays 0 and no EEDB
   // entry stands behind these values.
   EXPECT_EQ(info->outAcIndex(), 0u);
   EXPECT_EQ(info->outAcTag(), "10,20");
   EXPECT_EQ(info->eveProfile(), 3);
   EXPECT_EQ(info->protectionPointer(), "0x000000");
}

// Shadow data the gathering does not decode, and programming it cannot follow:
// no record, a level-0 line saying why, never a stop.
struct EgressMiss {
   const char* name;
   Hardware::Velk::FapType fapType;
   Interface::IntfForwardingModel model;
   // Runs once everything is programmed and before the entity is created, so it damages one spot
   // of a setup that otherwise gives a record.
   void (*spoil)(Gather&);
   const char* trace;  // part of the gatherer's level-0 line
};

class GatherEgressMiss : public ::testing::TestWithParam<EgressMiss> {};

TEST_P(GatherEgressMiss, EndsWithATrace) {
   const EgressMiss& c = GetParam();
   Gather g(c.fapType, c.model);
   g.lab.config(g.spec);
   g.lab.program(g.spec, 0, 1);
   c.spoil(g);
   g.e = g.lab.create();
   velktest::TraceCapture trace("VelkTunnelCli/0");
   // The combined gatherer accepts both forwarding models, so one call serves the bridged and the
   // routed cases.
   EXPECT_EQ(g.call(l2l3Field), nullptr);
   // Fatal, because the next line reads the first element. One line also means that the gathering
   // stops at the first thing it cannot follow.
   ASSERT_EQ(trace.lines().size(), 1u);
   EXPECT_NE(trace.lines()[0].find(c.trace), std::string::npos) << trace.lines()[0];
}

constexpr auto j1 = Hardware::Velk::fapTypeJericho, j2 = Hardware::Velk::fapTypeJericho2;

INSTANTIATE_TEST_SUITE_P(
    Gather, GatherEgressMiss,
    ::testing::Values(
        EgressMiss{"EedbOfAnotherFormat", j1, bridged,
                   [](Gather& g) { g.lab.eedbEntry(0, 50, 1, 10, 0, 0); },
                   "eedbAcShadow()->acFormat( fapId, outAcIndex ).eedbArrFormat() == etpsAc_"},
        EgressMiss{"EsemPayloadOfAnotherType", j2, routed,
                   [](Gather& g) {
                      // Same key as the entry from program() (VLAN domain 1, native VLAN 30), so
                      // the lookup succeeds and it is the payload type 7 that is refused.
                      g.lab.sem.entryIs(semKeyType::esemVdVsi, g.lab.esemKey(1, 30).words(),
                                        TolmAccel::FapId(0), SemPayload{7, 0, 0});
                   },
                   "eSemPayload.payloadType() == SemPayloadType::esemPayloadEtpsAcStat_"},
        EgressMiss{"NoGlobalOutLif", j1, bridged,
                   [](Gather& g) { g.lab.outLifs->globalOutLifIndexDel(g.sub); },
                   "subintfId not present in subIntfOutLifStatus"},
        EgressMiss{"NoGlemSlot", j1, bridged, [](Gather& g) { g.lab.glem.clear(); },
                   "fapGlobalOutlif not present in glemTable"},
        EgressMiss{"NoEsemEntry", j1, routed,
                   [](Gather& g) {
                      // Clearing the tables takes the ingress entry away as well. It is put back
                      // so that the gathering gets as far as the egress lookup.
                      g.lab.sem = {};
                      g.lab.isemEntry(0, 1, 10, g.spec.lif);
                   },
                   "esemEntry not present"},
        // FAP 0x800 is no FAP, whatever the port and core say.
        EgressMiss{"PortMapOfTheNullFap", j1, bridged,
                   [](Gather& g) {
                      g.lab.sw.status->portMapIs(1, PortMap{0x800, 1, 0});
                   },
                   "invalid portMap for intfId: Ethernet1"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Gather, NullHandlesAndOtherVariantsGiveNoRecord) {
   Gather g;
   g.lab.config(g.spec);
   g.lab.program(g.spec, 0, 1);
   g.e = g.lab.create();
   // The tables are fully programmed, and the calls after the loop do give records, so the missing
   // handles alone are what ends these.
   for (std::uint16_t field : {entryField, l2l3Field, l2Field, l3Field}) {
      std::uint8_t variant = 0;
      std::vector<void*> args = {&g.port, &g.sub, nullptr, nullptr, &g.vsi};
      if (field == entryField) args.push_back(&variant);
      EXPECT_EQ(velktest::callRecord(*g.e, field, args), nullptr) << field;
   }
   EXPECT_NE(g.call(entryField, 0), nullptr);
   EXPECT_NE(g.call(entryField, 1), nullptr);
   EXPECT_EQ(g.call(entryField, 2), nullptr);  // bridged: not in the Layer-3 view
   // Variant 3 selects no view; it gives no record and raises nothing.
   EXPECT_EQ(g.call(entryField, 3), nullptr);
}

// The FAP id is checked whole: FAP 200 is the range exception, which ends the
// gatherer and the whole view.
TEST(Gather, AFapIdAbove128IsTheRangeException) {
   // Nothing is programmed: the range check on the FAP id has to come before any table is read.
   Gather g(j1, bridged, PortMap{200, 1, 0});
   g.lab.config(g.spec);
   g.e = g.lab.create();
   EXPECT_THROW(g.call(l2l3Field), Pindle::RangeException);
   std::uint8_t variant = 0, format = 1;
   void* args[] = {&variant, &format};
   // Field 167 is the view over the sub-interfaces; the exception has to pass through it instead
   // of costing just one row.
   EXPECT_THROW(g.e->inspectField(nullptr, 167, Pindle::Op::call, nullptr, args),
                Pindle::RangeException);
}

// Each gatherer is given a sub-interface of the other model. Only the configuration is set up,
// since the check comes before the tables matter.
TEST(GatherDeathTest, TheLayerGatherersCheckTheForwardingModel) {
   Gather l3(j1, bridged);
   l3.lab.config(l3.spec);
   // The call runs in a child process, so the abort does not end the test program. The text is a
   // regular expression matched against the error output, hence the escaped parentheses.
   EXPECT_DEATH(l3.call(l3Field),
                "subIntfStatus->forwardingModel\\(\\) == Interface::intfForwardingModelRouted_");
   Gather l2(j1, routed);
   l2.lab.config(l2.spec);
   EXPECT_DEATH(l2.call(l2Field),
                "subIntfStatus->forwardingModel\\(\\) == Interface::intfForwardingModelBridged_");
}

}  // namespace
