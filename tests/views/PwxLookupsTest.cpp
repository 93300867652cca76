// The pseudowire rows' cells and lookups: vlanEncapStr, the in-LIF lookups
// (fields 187 to 191) and the egress information (field 192), through the
// dispatcher where they have a field.
#include <gtest/gtest.h>

#include <string>

#include "Pindle/Exceptions.h"
#include "support/PwLab.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::PortMap;
using velktest::acOf;
using velktest::PwLab;

constexpr std::uint16_t portModeField = 188, taggedField = 189, untaggedField = 190,
                        decapField = 191, egressField = 192;
// The first value is the FAP id. The SEM and EEDB entries in these tests are placed on FAP 0 to
// match it.
constexpr PortMap et1Map{0, 1, 0};

// One call of vlanEncapStr and the cell it must return; the TPIDs matter only when withTpid is
// set.
struct EncapCase {
   std::uint16_t outer, inner;
   bool withTpid;
   Bridging::VlanTpid outerTpid, innerTpid;
   const char* text;
};

// An outer VID of 4096 means untagged and wins over everything else. An inner VID of 4095 means
// there is no second tag, while an outer 4095 is printed as a number. Zero is an ordinary value in
// both places, so 0/0 still gives two parts.
TEST(PwxVlanEncapStr, FormsOfTheCell) {
   const EncapCase cases[] = {
       {4096, 20, true, 0x88a8, 0x8100, "untagged"},  // the inner VID is not looked at
       {4096, 4095, false, 0x8100, 0x8100, "untagged"},
       {10, 4095, true, 0x8100, 0x8100, "0x8100:10"},
       {4095, 4095, true, 0x8100, 0x8100, "0x8100:4095"},
       {4095, 4095, false, 0x8100, 0x8100, "4095"},
       {0, 0, false, 0x8100, 0x8100, "0,0"},  // the Edits cell of no edit
       {100, 200, true, 0x88a8, 0x9100, "0x88a8:100,0x9100:200"},
       {100, 200, false, 0x88a8, 0x9100, "100,200"},
   };
   for (const EncapCase& c : cases) {
      EXPECT_EQ(vlanEncapStr(c.outer, c.inner, c.withTpid, c.outerTpid, c.innerTpid), c.text)
          << c.outer << "/" << c.inner << " " << c.withTpid;
   }
}

// Calls field 189 through the dispatcher, which takes its arguments as untyped addresses: their
// order and exact types must match the field's. The by-value parameters provide storage that lives
// through the call. Pass 4095 as inner for a single tag.
VelkLifIndex tagged(CliHelper& e, const char* intf, std::uint16_t outer, std::uint16_t inner,
                    std::uint8_t outerIndex, std::uint8_t innerIndex) {
   Zonet::IntfId id(intf);
   return velktest::callValue<VelkLifIndex>(e, taggedField,
                                            {&id, &outer, &inner, &outerIndex, &innerIndex});
}

// Serves both fields that take an interface alone, 188 for port mode and 190 for untagged.
VelkLifIndex byIntf(CliHelper& e, std::uint16_t field, const char* intf) {
   Zonet::IntfId id(intf);
   return velktest::callValue<VelkLifIndex>(e, field, {&id});
}

VelkLifIndex decapLif(CliHelper& e, std::uint32_t label, bool bos) {
   Zonet::MplsLabel l(label);
   // The argument is passed by address as a one-byte integer, so the bool is copied into a
   // variable of that type first.
   std::uint8_t b = bos;
   return velktest::callValue<VelkLifIndex>(e, decapField, {&l, &b});
}

TEST(PwxInLifLookups, TaggedKeyOnJericho2CarriesBothTpidIndexes) {
   PwLab lab(Hardware::Velk::fapTypeJericho2);
   lab.port("Ethernet1/1", 1, et1Map, 5);
   // VD 5, two tags (format 3), outer 100, inner 200, TPID indexes 1 and 2.
   const std::uint64_t key = 5 | 3u << 9 | 100u << 11 | 200ull << 23 | 1ull << 35 | 2ull << 38;
   lab.sem.entryIs(semKeyType::isemInAc,
                   {static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), 0, 0},
                   TolmAccel::FapId(0), PwLab::basicPayload(700));
   auto e = lab.create();
   EXPECT_EQ(tagged(*e, "Ethernet1/1", 100, 200, 1, 2), VelkLifIndex(700, 2));
   // The same VIDs with the indexes exchanged must miss, which shows that both are part of the key
   // and that each has its own place.
   EXPECT_EQ(tagged(*e, "Ethernet1/1", 100, 200, 2, 1), VelkLifIndex::invalid());
}

TEST(PwxInLifLookups, OneTagOnJerichoHasNoTpidBits) {
   PwLab lab;
   lab.port("Ethernet1", 1, et1Map, 1);
   lab.isemEntry(0, 1, 100, 300);  // format 2, no TPID bits on Jericho
   auto e = lab.create();
   // The indexes 3 and 3 are passed but must not affect the key; if they did, the entry made
   // without them would not be found.
   EXPECT_EQ(tagged(*e, "Ethernet1", 100, 4095, 3, 3), VelkLifIndex(300, 2));
}

TEST(PwxInLifLookups, DecapKeyWordsAndTheNoLabelValue) {
   PwLab lab;
   // The word is the label shifted left by one with the bottom-of-stack flag in bit 0: 100 * 2 + 1
   // = 201 = 0xc9. The two entries for label 100 therefore differ in that bit alone and must give
   // different LIFs.
   lab.mplsEntry(100, true, 10);   // w0 0xc9
   lab.mplsEntry(100, false, 11);  // w0 0xc8
   lab.mplsEntry(0, true, 12);     // what the no-label value's low bits would find
   auto e = lab.create();
   EXPECT_EQ(decapLif(*e, 100, true), VelkLifIndex(10, 3));
   EXPECT_EQ(decapLif(*e, 100, false), VelkLifIndex(11, 3));
   EXPECT_EQ(decapLif(*e, 101, true), VelkLifIndex::invalid());
   // A result of 12 here would mean that the no-label value had been cut down to label 0 and
   // looked up.
   EXPECT_EQ(decapLif(*e, Zonet::MplsLabel::null, true), VelkLifIndex::invalid());
}

TEST(PwxInLifLookups, PortModeSources) {
   // Jericho2 reads the default port LIF mapping only, whatever the connectors hold.
   PwLab j2(Hardware::Velk::fapTypeJericho2);
   j2.port("Ethernet1/1", 1, et1Map, 1);
   // A connector is present on purpose: the lookup must still fail until the default mapping is
   // filled further down.
   j2.connectors->portIs({Zonet::IntfId("Ethernet1/1"), 0x8006});
   {
      auto e = j2.create();
      velktest::TraceCapture trace;
      EXPECT_EQ(byIntf(*e, portModeField, "Ethernet1/1"), VelkLifIndex::invalid());
      EXPECT_TRUE(trace.has("0 pwEncapPortInLifIndex: inLif not found in defaultPortLifMapping"));
   }
   j2.portLifs->lifIndexIs(et1Map, {402});
   EXPECT_EQ(byIntf(*j2.create(), portModeField, "Ethernet1/1"), VelkLifIndex(402, 2));

   // Jericho: the connector's LIF number less twice the revision's base 0x4000.
   PwLab j;
   j.port("Ethernet1", 1, et1Map, 1);
   j.sw.status->fapRevisionIs(0, 3);
   j.connectors->portIs({Zonet::IntfId("Ethernet1"), 0x8006});
   EXPECT_EQ(byIntf(*j.create(), portModeField, "Ethernet1"), VelkLifIndex(4, 2));
   // A case that must give an invalid index, with the message that tells it from the others. A lif
   // of 0 stands for having no connector.
   struct Miss {
      std::uint32_t lif;
      Hardware::Velk::FapRevision revision;
      const char* trace;
   };
   // 0x7fff is 32767, one less than the base 32768 for revision 3, so it tests the boundary. The
   // second case keeps a usable LIF number and changes the revision instead.
   for (const Miss& m : {Miss{0x7fff, 3, "0 pwEncapPortInLifIndex: lif 32767 below the base 32768"},
                         Miss{0x8006, 1, "0 pwEncapPortInLifIndex: no LIF base for revision 1"},
                         Miss{0, 3,
                              "0 pwEncapPortInLifIndex: inLif not found in pwePortConnector "
                              "config."}}) {
      // Each round sets both the revision and the connector, so no case depends on what the one
      // before it left in the lab.
      j.sw.status->fapRevisionIs(0, m.revision);
      if (m.lif) {
         j.connectors->portIs({Zonet::IntfId("Ethernet1"), m.lif});
      } else {
         j.connectors->portDel(Zonet::IntfId("Ethernet1"));
      }
      auto e = j.create();
      velktest::TraceCapture trace;
      EXPECT_EQ(byIntf(*e, portModeField, "Ethernet1"), VelkLifIndex::invalid()) << m.trace;
      EXPECT_TRUE(trace.has(m.trace)) << m.trace;
   }
}

TEST(PwxInLifLookups, UntaggedTakesThePortChannelsNativeVlan) {
   PwLab lab;
   lab.port("Ethernet1", 1, et1Map, 1);
   // Native VLAN 77 is configured on the port-channel and not on Ethernet1, so the lookup can
   // reach it through LAG membership alone.
   lab.bridging->switchIntfConfigIs(Zonet::IntfId("Port-Channel5"), {77});
   lab.isemEntry(0, 1, 0, 0);  // placeholder so the table exists
   ISemKeyInAc key(0, 0, 0, 0, semKeyType::isemInAc);
   // Must equal the VLAN domain given to Ethernet1 above; together with VID 77 it forms the key
   // that the second lookup has to build.
   key.vlanDomainIs(1);
   key.outerVidIs(77);
   lab.sem.entryIs(semKeyType::isemInAc, key.words(), TolmAccel::FapId(0),
                   PwLab::basicPayload(320));
   {
      auto e = lab.create();
      velktest::TraceCapture trace;
      // Neither a member nor configured itself: no native VLAN, no lookup.
      EXPECT_EQ(byIntf(*e, untaggedField, "Ethernet1"), VelkLifIndex::invalid());
      EXPECT_TRUE(
          trace.has("0 pwEncapUntaggedInLifIndex: no switchIntfConfig for intfId: Ethernet1"));
   }
   // Once Ethernet1 is a member, the same call takes VID 77 from Port-Channel5 and finds LIF 320.
   lab.lagConfig->phyIntfIs(Pindle::make<Lag::EthPhyIntfLagConfig>(
       Zonet::IntfId("Ethernet1"),
       Pindle::make<Lag::EthLagIntfConfig>(Zonet::IntfId("Port-Channel5"))));
   EXPECT_EQ(byIntf(*lab.create(), untaggedField, "Ethernet1"), VelkLifIndex(320, 2));
}

TEST(PwxInLifLookups, AFapIdAboveTheRangeEndsTheLookup) {
   PwLab lab;
   // 0x900 has zero in its low 8 bits, so a FAP id cut to one byte would become 0 and hit the
   // entry below.
   lab.port("Ethernet1", 1, PortMap{0x900, 1, 0}, 1);
   lab.isemEntry(0, 1, 100, 300);  // the low 8 bits would find this on FAP 0
   auto e = lab.create();
   velktest::TraceCapture trace;
   EXPECT_THROW(tagged(*e, "Ethernet1", 100, 4095, 0, 0), Pindle::RangeException);
   // No key may have been traced: the range check has to come before the key is used, not after a
   // lookup on the wrong FAP.
   EXPECT_FALSE(trace.hasPrefix("7 pwEncapTaggedInLifIndex: iSemKey"));
   // An interface without a system port: the invalid port map.
   trace.clear();
   // Unlike an id out of range, a missing system port is an expected state: it gives an invalid
   // index and a message, with no exception.
   EXPECT_EQ(tagged(*e, "Ethernet9", 100, 4095, 0, 0), VelkLifIndex::invalid());
   EXPECT_TRUE(trace.has("0 pwEncapTaggedInLifIndex: invalid portMap for intfId: Ethernet9"));
}

// pwEgressInfo's decisions on one AC of Ethernet1 (FAP 0, VLAN domain 1), VSI 10.
struct EgressCase {
   const char* name;
   Hardware::Velk::FapType fapType;
   bool info;  // destination information for the AC
   // Zero makes the lookup treat the information as if it were absent, even with the other fields
   // filled.
   std::uint8_t valid;
   std::uint32_t globalOutlif;
   std::uint64_t destination;
   bool glem;              // a GLEM slot for the global out-LIF
   std::uint32_t format;   // of the EEDB entry the destination path reads
   bool corrupt;           // the information entry is inconsistent
   PwEgressInfo expected;  // destId kind 5 when expectedDest is set
   std::uint32_t expectedDest;
   const char* trace;  // a level-0 line expected, or null
};

// Leaves destId at its default. Decides adds the destination for the cases that expect one.
PwEgressInfo egress(std::uint8_t profile, std::uint16_t vid1, std::uint16_t vid2,
                    std::uint32_t outAc, std::uint32_t outlif) {
   PwEgressInfo e;
   e.vlanEditProfile = profile;
   e.vlanEditVid1 = vid1;
   e.vlanEditVid2 = vid2;
   e.outAcIndex = outAc;
   e.globalOutlif = outlif;
   return e;
}

// What the VSI's ESEM entry leads to on Jericho: its payload of 200 gives out-AC index 100, and
// the EEDB entry there holds VIDs 7 and 8 and profile 3.
const PwEgressInfo esemJericho = egress(3, 7, 8, 100, PwEgressInfo::none);
// On Jericho2 the payload itself carries the profile and both VIDs, so there is no out-AC index to
// report.
const PwEgressInfo esemJericho2 = egress(4, 9, 10, PwEgressInfo::none, PwEgressInfo::none);

class PwxEgressInfo : public ::testing::TestWithParam<EgressCase> {};

// Sets up both sources in each case, the destination information with its EEDB entry and the ESEM
// entry of the VSI. Their edit values differ, so the result shows which path was taken.
TEST_P(PwxEgressInfo, Decides) {
   const EgressCase& c = GetParam();
   PwLab lab(c.fapType);
   lab.port("Ethernet1", 1, et1Map, 1);
   const Omba::IntfEncap ac = acOf("Ethernet1", 100);
   if (c.info) {
      lab.dests->info().entryIs(ac, {ac, c.globalOutlif, c.destination, c.valid},
                                c.corrupt ? Krell::Corruption::value : Krell::Corruption::none);
   }
   // The GLEM leads from global out-LIF 8192 to this local one. Its out-AC index is 150 on Jericho
   // and 300 on Jericho2, as the expected values show, so outAcIndexOf must be used to place the
   // EEDB entry.
   const std::uint32_t local = 300;
   if (c.glem) lab.glem.push_back(Hardware::Velk::glemEntry(0, 8192, local));
   lab.eedbEntry(0, lab.outAcIndexOf(local), c.format, 11, 12, 6);
   // The ESEM entry of VSI 10.
   SemPayload payload = c.fapType == Hardware::Velk::fapTypeJericho2
                            ? SemPayload{2, 4u << 20, 9 | 10u << 12}
                            : PwLab::basicPayload(200);
   if (c.fapType != Hardware::Velk::fapTypeJericho2) lab.eedbEntry(0, 100, etpsAc_, 7, 8, 3);
   // Present even where an empty result is expected. Those cases thus prove that, once valid
   // information exists, a later failure does not fall back to the ESEM entry.
   lab.sem.entryIs(semKeyType::esemVdVsi, lab.esemKey(1, 10).words(), TolmAccel::FapId(0), payload);
   auto e = lab.create();
   velktest::TraceCapture trace;
   Omba::IntfEncap arg = ac;
   Bridging::VlanIdOrAnyOrNone vsi(10u);
   PwEgressInfo expected = c.expected;
   // A destination of 0 leaves destId untouched, without kind 5; the destination0 case depends on
   // this.
   if (c.expectedDest) {
      expected.destId.destinationIs(c.expectedDest);
      expected.destId.kindIs(5);
   }
   // The second call is evaluated only when the comparison fails, to print the actual value.
   EXPECT_EQ(velktest::callValue<PwEgressInfo>(*e, egressField, {&arg, &vsi}), expected)
       << velktest::callValue<PwEgressInfo>(*e, egressField, {&arg, &vsi});
   if (c.trace) {
      EXPECT_TRUE(trace.hasPrefix(c.trace)) << c.trace;
   }
   // Checked in both directions: an inconsistent entry must be counted, and none of the other
   // cases may count one.
   EXPECT_EQ(lab.dests->info().corruptionCount() != 0, c.corrupt);
}

const std::uint32_t none = PwEgressInfo::none;
const auto j = Hardware::Velk::fapTypeJericho, j2 = Hardware::Velk::fapTypeJericho2;
// Information that is absent, not valid or corrupt selects the ESEM result without a message. An
// unset out-LIF, a missing GLEM slot or an unaccepted EEDB format gives an empty result with a
// level-0 message. The cases that get through report profile 6 and VIDs 11 and 12 from the EEDB
// entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, PwxEgressInfo,
    ::testing::Values(
        EgressCase{"absent", j, false, 0, 0, 0, true, 0, false, esemJericho, 0, nullptr},
        EgressCase{"absentJericho2", j2, false, 0, 0, 0, true, 0, false, esemJericho2, 0, nullptr},
        EgressCase{"notValid", j, true, 0, 8192, 5, true, 0, false, esemJericho, 0, nullptr},
        EgressCase{"corrupt", j, true, 1, 8192, 5, true, 0, true, esemJericho, 0, nullptr},
        EgressCase{"outLifUnset", j, true, 1, none, 5, true, 0, false, PwEgressInfo{}, 0,
                   "0 pwEgressInfo: globalOutLif is not set"},
        EgressCase{"noGlem", j, true, 1, 8192, 5, false, 0, false, PwEgressInfo{}, 0,
                   "0 pwEgressInfo: fapGlobalOutlif not present in glemTable"},
        EgressCase{"format0", j, true, 1, 8192, 0x1234, true, etpsAc_, false,
                   egress(6, 11, 12, 150, 8192), 0x1234, nullptr},
        EgressCase{"format3Jericho2", j2, true, 1, 8192, 0x1234, true, etpsAcNonEmBuster_, false,
                   egress(6, 11, 12, 300, 8192), 0x1234, nullptr},
        EgressCase{"otherFormat", j, true, 1, 8192, 0x1234, true, 5, false, PwEgressInfo{}, 0,
                   "0 pwEgressInfo: eedbAcShadow()->acFormat( fapId, outAcIndex ).eedbArrFormat() "
                   "== etpsAc_ || "},
        EgressCase{"destination0", j, true, 1, 8192, 0, true, etpsAc_, false,
                   egress(6, 11, 12, 150, 8192), 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each number a different value, so two fields exchanged in writing or reading would show
// up. The default object is covered as well.
TEST(PwxEgressInfoValue, TextFormReadsBackWhole) {
   PwEgressInfo e = egress(1, 2, 3, 4, 5);
   e.destId.destinationIs(0x1234);
   e.destId.kindIs(5);
   EXPECT_EQ(PwEgressInfo::fromString(e.stringValue()), e);
   EXPECT_EQ(PwEgressInfo::fromString(PwEgressInfo{}.stringValue()), PwEgressInfo{});
   // One trailing blank is enough to reject the text: the parser must account for the whole
   // string.
   EXPECT_THROW(PwEgressInfo::fromString(e.stringValue() + " "), std::exception);
   std::string bad = e.stringValue();
   // "outAcIndex=4" is 12 characters long, so just the digit changes and the rest of the text
   // stays valid. If the text form changes, find fails and replace itself throws, outside the
   // expectation below.
   bad.replace(bad.find("outAcIndex=4"), 12, "outAcIndex=x");
   EXPECT_THROW(PwEgressInfo::fromString(bad), std::exception);
}

}  // namespace
