// A state file reads back through the readers: each object as its own accessors
// give it, the in-LIF entries through the laid-out chunk, and the SID table
// through the readers' corruption rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Bridging/Config.h"
#include "ChunkLayout.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/VlanDomainStatus.h"
#include "Interface/EthLagIntfStatusDir.h"
#include "Interface/SubIntfConfigDir.h"
#include "Interface/SubIntfStatusDir.h"
#include "Krell/CorruptionRule.h"
#include "Krell/Oxa/OxaPdSrv6EndpointConfig.h"
#include "Pindle/Exceptions.h"
#include "StateFile.h"
#include "StateReadBack.h"

namespace {

using velkshow::parseState;
using velkshow::State;
using Zonet::IntfId;

// Looks the object up by name and throws with that name in the message when the file gave none.
// The dynamic_cast is to a reference, so a node of another type throws std::bad_cast instead of
// giving null. Either way gtest fails the case and the check never works on a missing object.
template <class T>
const T& object(const State& state, const char* name) {
   const Pindle::Node* o = state.object(name);
   if (!o) throw std::runtime_error(std::string(name) + " not read");
   return dynamic_cast<const T&>(*o);
}

// The name ends up in the gtest test name, so it must be unique in the suite and made of letters
// and digits, without spaces. text is a whole state file, and check gets the State parsed from it.
struct ReadCase {
   const char* name;
   const char* text;
   std::function<void(const State&)> check;
};

class HostStateReadBack : public testing::TestWithParam<ReadCase> {};

TEST_P(HostStateReadBack, ObjectsReadBackThroughTheirAccessors) {
   const ReadCase& c = GetParam();
   // The parsed State is a temporary that lives until check returns, so references a check takes
   // from it must not be kept. An ASSERT inside a check returns from that lambda alone, which is
   // enough since nothing runs after it.
   c.check(parseState(c.text, "lab.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Objects, HostStateReadBack,
    testing::Values(
        ReadCase{"StatusPerFapAndPorts", R"({"velkSystemStatus": {"fapType": 2,
           "faps": [{"id": 3, "type": 3, "revision": 6}, {"id": 1}],
           "systemPhyPorts": [{"intf": "Et7", "port": 40}, {"intf": "Ethernet8", "port": "0x7fff"}],
           "portMaps": [{"port": 40, "portMap": {"fap": 3, "fapPort": "0x21", "core": 1}}]}})",
                 [](const State& s) {
                    const auto& st = object<Hardware::Velk::Status>(s, "velkSystemStatus");
                    // Null stands for a FAP without the value, so the pointer is asserted before
                    // it is dereferenced; an EXPECT would carry on into the null.
                    ASSERT_NE(st.fapType(3), nullptr);
                    EXPECT_EQ(*st.fapType(3), 3u);
                    ASSERT_NE(st.fapRevision(3), nullptr);
                    EXPECT_EQ(*st.fapRevision(3), 6u);
                    EXPECT_EQ(st.fapType(1), nullptr) << "a FAP without a type has none";
                    // Without an argument fapType() gives the top-level "fapType", 2, which
                    // differs from FAP 3's own 3 so that a mix-up shows.
                    EXPECT_EQ(st.fapType(), 2u) << "the system word stays apart";
                    // "Et7" in the file and "Ethernet7" here are the same key: short names are
                    // expanded on reading.
                    EXPECT_EQ(st.systemPhyPort().at(IntfId("Ethernet7")), 40);
                    // Numbers may also be given as hex strings; 0x7fff is the value for no port,
                    // and the entry stays in the map with it.
                    EXPECT_EQ(st.systemPhyPort().at(IntfId("Ethernet8")),
                              Hardware::Velk::systemPhyPortIdNone);
                    EXPECT_EQ(st.portMap(40), (Hardware::Velk::PortMap{3, 0x21, 1}));
                    EXPECT_TRUE(st.portMap(41).isInvalid());
                 }},
        ReadCase{"SubIntfConfigs", R"({"subIntfConfigDir": {"intfConfig": [
           {"intf": "Ethernet1.100", "dot1q": {"outerTag": 100, "innerTag": 20},
            "flexEncap": [{"name": "b", "tagPairs": [{"outerVid": 4096},
                                                     {"outerVid": 7, "outerTpid": "0x88a8",
                                                      "innerVid": 8, "innerTpid": "0x9100"}]},
                          {"name": "a"}]},
           {"intf": "Po10.5"}, {"intf": "Et2.9", "dot1q": {"outerTag": 65535}}]}})",
                 [](const State& s) {
                    const auto& dir = object<Interface::SubIntfConfigDir>(s, "subIntfConfigDir");
                    const auto c = dir.intfConfig(IntfId("Ethernet1.100"));
                    ASSERT_NE(c, nullptr);
                    EXPECT_EQ(c->dot1qEncap(), (Bridging::Dot1qEncap{100, 20}));
                    // The id comes from the outer tag, not from the 100 in the interface's name:
                    // Port-Channel10.5 below has no dot1q and yields none.
                    EXPECT_EQ(c->vlanId().value(), 100);
                    ASSERT_NE(c->flexEncap(), nullptr);
                    // "b" stands before "a" in the text, so a container sorted by name would fail
                    // here.
                    EXPECT_EQ(c->flexEncap()->entry().begin()->first, "b") << "file order kept";
                    const Omba::FlexEncapEntry* b = c->flexEncap()->entry("b");
                    ASSERT_NE(b, nullptr);
                    // select() reads the pair the iterator stands on, and ++ moves on and tells
                    // whether a pair is left.
                    auto p = b->vlanTagEncapPairIteratorConst();
                    // 4096 is one past the 12-bit VID range, so it can mark an untagged pair
                    // without hiding a real VID.
                    EXPECT_EQ(p.select().outerVid, Omba::VlanTagEncap::vidUntagged);
                    EXPECT_EQ(p.select().outerTpid, 0x8100) << "the default TPID";
                    ++p;
                    const Omba::VlanTagEncap second = p.select();
                    EXPECT_EQ(second.outerVid, 7);
                    EXPECT_EQ(second.outerTpid, 0x88a8);
                    EXPECT_EQ(second.innerVid, 8);
                    EXPECT_EQ(second.innerTpid, 0x9100);
                    EXPECT_FALSE(++p);
                    ASSERT_NE(c->flexEncap()->entry("a"), nullptr);
                    // An entry without tagPairs is present with an empty list; a sub-interface
                    // without flexEncap, as below, has a null pointer instead.
                    EXPECT_TRUE(c->flexEncap()->entry("a")->vlanTagEncapPair().empty());
                    const auto po = dir.intfConfig(IntfId("Port-Channel10.5"));
                    ASSERT_NE(po, nullptr) << "a sub-interface of a port-channel";
                    EXPECT_EQ(po->flexEncap(), nullptr);
                    EXPECT_TRUE(po->vlanId().isNone());
                    // Any 16-bit tag is read; the VLAN id's range check is the views'.
                    const auto wide = dir.intfConfig(IntfId("Ethernet2.9"));
                    ASSERT_NE(wide, nullptr);
                    EXPECT_EQ(wide->dot1qEncap().outerTag, 65535);
                    // The throw comes from this call and not from parseState, so one bad tag
                    // leaves the file's other sub-interfaces readable.
                    EXPECT_THROW(wide->vlanId(), Pindle::RangeException);
                 }},
        ReadCase{"SubIntfStatuses", R"({"subIntfStatusDir": {"intfStatus": [
           {"intf": "Et1.100", "operStatus": 1, "forwardingModel": 8}, {"intf": "Et1.200"}]}})",
                 [](const State& s) {
                    const auto& dir = object<Interface::SubIntfStatusDir>(s, "subIntfStatusDir");
                    const auto a = dir.intfStatus(IntfId("Ethernet1.100"));
                    ASSERT_NE(a, nullptr);
                    EXPECT_EQ(a->operStatus(), Interface::intfOperUp);
                    EXPECT_EQ(a->forwardingModel(), Interface::intfForwardingModelRouted);
                    ASSERT_NE(dir.intfStatus(IntfId("Ethernet1.200")), nullptr);
                    EXPECT_EQ(dir.intfStatus(IntfId("Ethernet1.200"))->forwardingModel(), 0);
                 }},
        ReadCase{"LagStatuses", R"({"ethLagIntfStatusDir": {"intfStatus": [
           {"intf": "Port-Channel10", "status": {"members": ["Ethernet26", "Ethernet25"]}},
           {"intf": "Port-Channel20", "status": null}]}})",
                 [](const State& s) {
                    const auto& dir =
                        object<Interface::EthLagIntfStatusDir>(s, "ethLagIntfStatusDir");
                    const auto po = dir.intfStatus(IntfId("Port-Channel10"));
                    ASSERT_NE(po, nullptr);
                    EXPECT_EQ(po->intfId(), IntfId("Port-Channel10"));
                    ASSERT_EQ(po->member().size(), 2u);
                    // Ethernet26 is listed first and stays first; sorting by id would put
                    // Ethernet25 here.
                    EXPECT_EQ(po->member().begin()->first, IntfId("Ethernet26"));
                    // A null status keeps its key, so intfStatusHas() is what tells a listed
                    // interface from an unknown one; intfStatus() gives null here.
                    EXPECT_TRUE(dir.intfStatusHas(IntfId("Port-Channel20")));
                    EXPECT_EQ(dir.intfStatus(IntfId("Port-Channel20")), nullptr);
                 }},
        ReadCase{"VlanDomains", R"({"vlanDomainStatus": {"vlanDomain": [
           {"portMap": {"fap": 1, "fapPort": 2, "core": 0}, "ingressVlanDomain": 13,
            "egressVlanDomain": "0x1ff"}]}})",
                 [](const State& s) {
                    const auto& st =
                        object<Hardware::Velk::VlanDomainStatus>(s, "vlanDomainStatus");
                    const auto* d = st.vlanDomain(Hardware::Velk::PortMap{1, 2, 0});
                    ASSERT_NE(d, nullptr);
                    EXPECT_EQ(*d, (Hardware::Velk::PerPortTunnelData{13, 0x1ff}));
                    // The key is the whole PortMap: the same FAP and port with core 1 instead of 0
                    // finds nothing.
                    EXPECT_EQ(st.vlanDomain(Hardware::Velk::PortMap{1, 2, 1}), nullptr);
                 }},
        ReadCase{"Bridging", R"({"bridgingConfig": {
           "vlanConfig": [{"vlanId": 4094, "intfs": ["Ethernet2", "Po10.300"]}, {"vlanId": 1}],
           "switchIntfConfig": [{"intf": "Ethernet2", "nativeVlan": 10}, {"intf": "Et3"}]}})",
                 [](const State& s) {
                    const auto& c = object<Bridging::Config>(s, "bridgingConfig");
                    const auto v = c.vlanConfig(Bridging::VlanId(4094));
                    ASSERT_NE(v, nullptr);
                    EXPECT_EQ(v->vlanId().value(), 4094);
                    ASSERT_EQ(v->intf().size(), 2u);
                    EXPECT_TRUE(v->intf().contains(IntfId("Port-Channel10.300")));
                    ASSERT_NE(c.vlanConfig(Bridging::VlanId(1)), nullptr);
                    EXPECT_TRUE(c.vlanConfig(Bridging::VlanId(1))->intf().empty());
                    ASSERT_NE(c.switchIntfConfig(IntfId("Ethernet2")), nullptr);
                    EXPECT_EQ(c.switchIntfConfig(IntfId("Ethernet2"))->nativeVlan, 10);
                    ASSERT_NE(c.switchIntfConfig(IntfId("Ethernet3")), nullptr);
                    EXPECT_EQ(c.switchIntfConfig(IntfId("Ethernet3"))->nativeVlan, 0);
                 }},
        ReadCase{
            "SidTable", R"({"srv6EndpointConfig": {"sidTable": [
           {"sid": "fc00:0:2::/48", "endBehavior": 6, "flavors": "0x18"}, {"sid": "fc00:0:1::/64"}]}})",
            [](const State& s) {
               const auto& t =
                   object<Krell::Oxa::OxaPdSrv6EndpointConfig>(s, "srv6EndpointConfig").sidTable();
               const auto sid = *Zonet::Ip6Prefix::parse("fc00:0:2::/48");
               EXPECT_EQ(t.firstKey(), sid) << "file order kept";
               EXPECT_EQ(t.get(sid), (Krell::Oxa::Srv6SidConfig{6, 0x18}));
               EXPECT_EQ(t.get(*Zonet::Ip6Prefix::parse("fc00:0:1::/64")),
                         Krell::Oxa::Srv6SidConfig{});
               // Asked last, so that a report raised by one of the reads above would be counted.
               EXPECT_EQ(t.corruptionCount(), 0u);
            }}),
    [](const testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

// Parses the text, lays its shadow tables out as chunk bytes and renders both as JSON. The in-LIF
// entries therefore come from the bytes, not straight from the parsed text, so the writer and the
// reader are checked together.
nlohmann::json readBack(const char* text) {
   const State state = parseState(text, "lab.json");
   return velkshow::stateReadBack(state, velkshow::layOutChunk(state.shadows));
}

// The agent's writer lays the entries out; the entity's table reads them back.
TEST(HostStateReadBack, InLifEntriesReadBackThroughTheChunk) {
   // Index 299 is the last of a 300-entry bank. The entries give all five words, a lone first one
   // and none at all, to show the padding.
   const nlohmann::json got = readBack(R"({"shadows": {
      "tables": [{"name": "tpid", "entrySize": 4, "entriesPerFap": 1}],
      "aradLif": {"entriesPerBank": 300, "entries": [
         {"bank": 3, "index": 299, "type": 26, "words": ["0xfedcba9876543210", 1, 2, 3, "0x8000000000000000"]},
         {"bank": 2, "index": 0, "type": 4, "words": ["0x64"]},
         {"bank": 1, "index": 5, "type": 0}]}}})");
   // Missing words read as 0, and "0x64" comes back as 100. The first and last words of bank 3 are
   // 2^63 or more, so signed 64-bit numbers could not hold them.
   const nlohmann::json want = nlohmann::json::parse(R"([
      {"bank": 3, "index": 299, "type": 26, "words": [18364758544493064720, 1, 2, 3, 9223372036854775808]},
      {"bank": 2, "index": 0, "type": 4, "words": [100, 0, 0, 0, 0]},
      {"bank": 1, "index": 5, "type": 0, "words": [0, 0, 0, 0, 0]}])");
   EXPECT_EQ(got.at("shadows").at("aradLif"), want) << got.dump();
   // An empty object is a valid state file: it parses, and the key is left out rather than shown
   // empty.
   EXPECT_FALSE(readBack("{}").contains("shadows")) << "no in-LIF table, no shadows shown";
}

// The three forms of an inconsistent entry, as the SRv6 sources meet them.
TEST(HostStateReadBack, CorruptSidEntriesFollowTheReadersRules) {
   // Each row marks at most one entry and gives what the read-back must then show. A bad value
   // costs that entry its data but not its place: :2 stays listed with endBehavior 0. A bad link
   // ends the walk, so entries from there on are lost: all three when :1 is marked, just the last
   // when :3 is.
   struct Case {
      const char* form;
      const char* marks[3];  // "corrupt" of the entries fc00:0:1, :2 and :3
      const char* sidTable;  // what a reader sees
      // Counted anew for each row, because each row parses its own state.
      unsigned reports;
      const char* last;
   } cases[] = {
       {"consistent",
        {"", "", ""},
        R"([{"sid": "fc00:0:1::/48", "endBehavior": 1, "flavors": 0},
            {"sid": "fc00:0:2::/48", "endBehavior": 2, "flavors": 0},
            {"sid": "fc00:0:3::/48", "endBehavior": 3, "flavors": 0}])",
        0,
        ""},
       {"read by key: the default",
        {"", "value", ""},
        R"([{"sid": "fc00:0:1::/48", "endBehavior": 1, "flavors": 0},
            {"sid": "fc00:0:2::/48", "endBehavior": 0, "flavors": 0},
            {"sid": "fc00:0:3::/48", "endBehavior": 3, "flavors": 0}])",
        1,
        "srv6EndpointConfig.sidTable: inconsistent entry value"},
       {"at the walk's start: empty",
        {"link", "", ""},
        "[]",
        1,
        "srv6EndpointConfig.sidTable: inconsistent entry link"},
       {"at a step: truncated",
        {"", "", "link"},
        R"([{"sid": "fc00:0:1::/48", "endBehavior": 1, "flavors": 0},
            {"sid": "fc00:0:2::/48", "endBehavior": 2, "flavors": 0}])",
        1,
        "srv6EndpointConfig.sidTable: inconsistent entry link"},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.form);
      // endBehavior is set to the entry's number, never 0, so a value replaced by the default is
      // visible.
      std::string text = R"({"srv6EndpointConfig": {"sidTable": [)";
      for (int i = 0; i < 3; ++i) {
         text += std::string(i ? "," : "") + R"({"sid": "fc00:0:)" + std::to_string(i + 1) +
                 R"(::/48", "endBehavior": )" + std::to_string(i + 1);
         if (*c.marks[i]) text += std::string(R"(, "corrupt": ")") + c.marks[i] + "\"";
         text += "}";
      }
      text += "]}}";
      // at() refers into the temporary readBack() returns, so the part is copied into got before
      // that is gone.
      const nlohmann::json got = readBack(text.c_str()).at("srv6EndpointConfig");
      EXPECT_EQ(got.at("sidTable"), nlohmann::json::parse(c.sidTable)) << got.dump();
      EXPECT_EQ(got.at("corruptionReports"), c.reports);
      EXPECT_EQ(got.at("lastCorruption"), c.last);
   }
}

}  // namespace
