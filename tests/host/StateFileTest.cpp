// velk-show's state file: one table of objects gives the keys, the readers and
// the lookup; every bad value is reported at its JSON path.
#include <gtest/gtest.h>

#include <string>

#include "Evpn/EvpnStatus.h"
#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/VlanToVniMapConfig.h"
#include "Hardware/Velk/VrfToRifIndexMapConfig.h"
#include "Pindle/Inspect.h"
#include "Routing/Hardware/RouteStatus.h"
#include "StateFile.h"
#include "VxlanController/Config.h"
#include "state/StateObjects.h"

namespace {

using velkshow::parseState;
using velkshow::StateError;

// Pairs one state file that must be refused with the place and the cause to be reported. The rows
// below are plain aggregates, so the order of these four fields is the order of the values in
// every row.
struct MalformedCase {
   // Becomes the last part of the test's name, so it must be unique within the table and made of
   // letters and digits.
   const char* name;
   // The whole state file as JSON text. Numbers may be given as JSON numbers or as strings, and
   // duplicates are found after conversion, not by spelling: 1 and "0x1" are the same FAP,
   // "0x8100" and 33024 the same TPID, Ethernet1.10 and Et1.10 the same sub-interface. Two sharing
   // requests are the same when interface and FAP agree, even if only one of them has a policyId.
   const char* text;
   // Starts at $ for the whole file, then adds .key for a member and [n] for an array element
   // counted from 0. A bad value is reported at its own key. A missing key is reported at the
   // object that lacks it, as in faps[0] without an id, because there is no value to point at. A
   // duplicate is reported at the later of the two entries, either at the field that repeats or at
   // the whole entry.
   const char* path;    // exactly the reported path
   // Searched for within the reported reason, so a row fixes only the words it quotes. Where a
   // range is quoted, its limits are part of the check, and changing a limit in a reader means
   // changing the row too.
   const char* reason;  // part of the reported reason
};

// Has no set-up of its own: parseState gets everything it needs from the row, so the rows do not
// depend on each other or on their order.
class HostStateFile : public testing::TestWithParam<MalformedCase> {};

// A row passes only when StateError is thrown. Any other exception type is not caught here and
// fails the test, so an error from the JSON parser or from an id type's own check has to be turned
// into a StateError that carries the path. The VLAN id rows show this: their reason is the type's
// message, and yet the exact path is expected with it.
TEST_P(HostStateFile, AMalformedValueNamesItsPath) {
   const MalformedCase& c = GetParam();
   try {
      // The second argument is only the name used in messages; the text comes from the first, and
      // no file of that name is read. The returned state is dropped because only the refusal
      // matters here.
      parseState(c.text, "lab.json");
      FAIL() << "accepted " << c.text;
   } catch (const StateError& e) {
      // Compared in full, not searched, so a path that stops at the parent object or at the wrong
      // array index fails the row.
      EXPECT_EQ(e.path(), c.path) << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
      // rfind with position 0 can match only at the very start, which makes this a starts-with
      // test. For the MdbProfileAbove row the message must begin with "lab.json:
      // $.mdbStatus.mdbSystemProfile: ", so the user sees the file first, then the path, then the
      // reason.
      EXPECT_EQ(std::string(e.what()).rfind(std::string("lab.json: ") + c.path + ": ", 0), 0u)
          << e.what();
   }
}

// Many rows sit just past a limit. Index 2 in a table with 2 entries per FAP is refused, since the
// last index is 1. "0x800" is 2048, one above the highest FAP id. 65537 would become the valid
// VLAN 1 if it were cut to 16 bits first, so the check must see the full number. The exact-match
// list stops at FAP 126. Rows named AlsoATable give one table in two ways, through its own object
// and under "tables", and the generic entry is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Objects, HostStateFile,
    testing::Values(
        MalformedCase{"NotJson", R"({"mdbStatus": )", "$", "not valid JSON"},
        MalformedCase{"EvpnVlanOutOfRange", R"({"evpnStatus": {"vlanToDot1q": [{"vlan": 4095}]}})",
                      "$.evpnStatus.vlanToDot1q[0].vlan",
                      "Bridging::VlanId::value < 1 or > 4094 not allowed"},
        MalformedCase{"EvpnVlanTwice",
                      R"({"evpnStatus": {"vlanToDot1q": [{"vlan": 5}, {"vlan": 5, "dot1q": 6}]}})",
                      "$.evpnStatus.vlanToDot1q[1].vlan", "VLAN listed twice"},
        MalformedCase{"TopLevelNotObject", "[]", "$", "expected an object"},
        MalformedCase{"DescriptionNotText", R"({"description": 1})", "$.description",
                      "expected a string"},
        MalformedCase{"StatusNotObject", R"({"velkSystemStatus": []})", "$.velkSystemStatus",
                      "expected an object"},
        MalformedCase{"StatusUnknownKey", R"({"velkSystemStatus": {"fapTyp": 2}})",
                      "$.velkSystemStatus.fapTyp", "unknown key; expected one of: fapType, faps"},
        MalformedCase{"FapTypeBadHex", R"({"velkSystemStatus": {"fapType": "0x1g"}})",
                      "$.velkSystemStatus.fapType", "expected a number from 0 to 4294967295"},
        MalformedCase{"FapListedTwice",
                      R"({"velkSystemStatus": {"faps": [{"id": 1}, {"id": "0x1"}]}})",
                      "$.velkSystemStatus.faps[1].id", "FAP 1 listed twice"},
        MalformedCase{"FapNullId", R"({"velkSystemStatus": {"faps": [{"id": "0x800"}]}})",
                      "$.velkSystemStatus.faps[0].id", "from 0 to 2047"},
        MalformedCase{"FapWithoutId", R"({"velkSystemStatus": {"faps": [{"name": "J0"}]}})",
                      "$.velkSystemStatus.faps[0]", "missing key \"id\""},
        MalformedCase{"CapabilitiesNotList", R"({"velkSystemStatus": {"capabilities": 10}})",
                      "$.velkSystemStatus.capabilities", "expected an array"},
        MalformedCase{"MdbProfileAbove", R"({"mdbStatus": {"mdbSystemProfile": 256}})",
                      "$.mdbStatus.mdbSystemProfile", "from 0 to 255"},
        MalformedCase{"TpidWithoutIndex",
                      R"({"globalTpidProfileConfig": {"tpidInfo": [{"tpid": "0x8100"}]}})",
                      "$.globalTpidProfileConfig.tpidInfo[0]", "missing key \"index\""},
        MalformedCase{"TpidTwice", R"({"globalTpidProfileConfig": {"tpidInfo": [
                          {"tpid": "0x8100", "index": 0}, {"tpid": 33024, "index": 1}]}})",
                      "$.globalTpidProfileConfig.tpidInfo[1].tpid", "TPID registered twice"},
        MalformedCase{"TableEntryBeyondTable", R"({"shadows": {"tables": [{"name": "tpid",
                          "entrySize": 4, "entriesPerFap": 2,
                          "faps": [{"fap": 0, "entries": [{"index": 2, "bytes": [0]}]}]}]}})",
                      "$.shadows.tables[0].faps[0].entries[0].index",
                      "expected an index below entriesPerFap (2)"},
        MalformedCase{"ExactMatchAllFapsId", R"({"shadows": {"exactMatch": [{"keyType": 4,
                          "key": [1], "faps": [127], "payload": [1]}]}})",
                      "$.shadows.exactMatch[0].faps[0]", "from 0 to 126"},
        // VLAN ids are made through their types' checks, whose messages are the reasons.
        MalformedCase{"VlanIdZero", R"({"bridgingConfig": {"vlanConfig": [{"vlanId": 0}]}})",
                      "$.bridgingConfig.vlanConfig[0].vlanId",
                      "Bridging::VlanId::value < 1 or > 4094 not allowed"},
        MalformedCase{"NativeVlanAbove", R"({"bridgingConfig": {"switchIntfConfig": [
                          {"intf": "Ethernet1", "nativeVlan": 4095}]}})",
                      "$.bridgingConfig.switchIntfConfig[0].nativeVlan",
                      "Bridging::VlanIdOrNone::value > 4094 not allowed"},
        MalformedCase{"Dot1qAbove", R"({"subIntfConfigDir": {"intfConfig": [
                          {"intf": "Et1.5", "dot1q": {"innerTag": "0x1000"}}]}})",
                      "$.subIntfConfigDir.intfConfig[0].dot1q.innerTag",
                      "Bridging::VlanIdOrNone::value > 4094 not allowed"},
        MalformedCase{"VlanIdHuge", R"({"bridgingConfig": {"vlanConfig": [{"vlanId": 65537}]}})",
                      "$.bridgingConfig.vlanConfig[0].vlanId", "Bridging::VlanId::value"},
        MalformedCase{"SecondaryVlanAbove", R"({"bridgingConfig": {"vidToFidMap": [
                          {"vlan": 4095, "fid": 10}]}})",
                      "$.bridgingConfig.vidToFidMap[0].vlan",
                      "Bridging::VlanId::value < 1 or > 4094 not allowed"},
        MalformedCase{"PvlanStatusVlanZero", R"({"privateVlanStatus": {"status": [
                          {"vlan": 0, "intf": "Ethernet1", "primaryVlan": 10, "state": 1}]}})",
                      "$.privateVlanStatus.status[0].vlan", "Bridging::VlanId::value"},
        MalformedCase{"IvecIndexAbove", R"({"ivectTable": {"ivecIndex": [
                          {"profile": 1, "tagFormat": 1, "ivecIndex": 129}]}})",
                      "$.ivectTable.ivecIndex[0].ivecIndex",
                      "Hardware::Velk::IvecIndex::value < Hardware::Velk::IvecIndex::min or > "
                      "Hardware::Velk::IvecIndex::null not allowed"},
        MalformedCase{"TagPairVidAbove", R"({"subIntfConfigDir": {"intfConfig": [{"intf": "Et1.5",
                          "flexEncap": [{"name": "e", "tagPairs": [{"outerVid": 4097}]}]}]}})",
                      "$.subIntfConfigDir.intfConfig[0].flexEncap[0].tagPairs[0].outerVid",
                      "from 0 to 4096"},
        MalformedCase{"SubIntfNotSub", R"({"subIntfStatusDir": {"intfStatus": [
                          {"intf": "Ethernet1"}]}})",
                      "$.subIntfStatusDir.intfStatus[0].intf", "expected a sub-interface name"},
        MalformedCase{"IntfNameBad", R"({"velkSystemStatus": {"systemPhyPorts": [
                          {"intf": "Ethernet01", "port": 1}]}})",
                      "$.velkSystemStatus.systemPhyPorts[0].intf", "expected an interface name"},
        MalformedCase{"SystemPortAbove", R"({"velkSystemStatus": {"systemPhyPorts": [
                          {"intf": "Ethernet1", "port": "0x8000"}]}})",
                      "$.velkSystemStatus.systemPhyPorts[0].port", "from 0 to 32767"},
        MalformedCase{"PortMapOfNoPort", R"({"velkSystemStatus": {"portMaps": [{"port": "0x7fff",
                          "portMap": {"fap": 0, "fapPort": 1, "core": 0}}]}})",
                      "$.velkSystemStatus.portMaps[0].port", "from 0 to 32766"},
        MalformedCase{"PortMapNullFap", R"({"vlanDomainStatus": {"vlanDomain": [
                          {"portMap": {"fap": "0x800", "fapPort": 1, "core": 0}}]}})",
                      "$.vlanDomainStatus.vlanDomain[0].portMap.fap", "from 0 to 2047"},
        MalformedCase{"PortMapTwice", R"({"vlanDomainStatus": {"vlanDomain": [
                          {"portMap": {"fap": 1, "fapPort": 1, "core": 0}},
                          {"portMap": {"fap": 1, "fapPort": 1, "core": 0}}]}})",
                      "$.vlanDomainStatus.vlanDomain[1].portMap", "port map listed twice"},
        MalformedCase{"LagMemberNotEthernet", R"({"ethLagIntfStatusDir": {"intfStatus": [
                          {"intf": "Po1", "status": {"members": ["Po2"]}}]}})",
                      "$.ethLagIntfStatusDir.intfStatus[0].status.members[0]",
                      "expected an Ethernet interface"},
        MalformedCase{"LagStatusMissing", R"({"ethLagIntfStatusDir": {"intfStatus": [
                          {"intf": "Po1"}]}})",
                      "$.ethLagIntfStatusDir.intfStatus[0]", "missing key \"status\""},
        MalformedCase{"AradLifBeyondBank", R"({"shadows": {"aradLif": {"entriesPerBank": 8,
                          "entries": [{"bank": 2, "index": 8, "type": 4}]}}})",
                      "$.shadows.aradLif.entries[0].index",
                      "expected an index below entriesPerBank (8)"},
        MalformedCase{"AradLifSixWords", R"({"shadows": {"aradLif": {"entriesPerBank": 8,
                          "entries": [{"bank": 2, "index": 1, "type": 4,
                                       "words": [1, 2, 3, 4, 5, 6]}]}}})",
                      "$.shadows.aradLif.entries[0].words", "at most 5 words"},
        MalformedCase{"AradLifTwice", R"({"shadows": {"aradLif": {"entriesPerBank": 8,
                          "entries": [{"bank": 2, "index": 1, "type": 4},
                                      {"bank": 2, "index": "0x1", "type": 1}]}}})",
                      "$.shadows.aradLif.entries[1].index", "entry listed twice in its bank"},
        MalformedCase{"AradLifAlsoATable", R"({"shadows": {"aradLif": {"entriesPerBank": 1},
                          "tables": [{"name": "arad-lif", "entrySize": 48, "entriesPerFap": 1}]}})",
                      "$.shadows.tables[0].name", "given by \"aradLif\" as well"},
        MalformedCase{"EedbAcTableName", R"({"shadows": {"eedbAc": {"table": "eedb",
                          "entriesPerFap": 8}}})",
                      "$.shadows.eedbAc.table", "expected \"arad-eedb-ac\" or \"j2-eedb-ac\""},
        MalformedCase{"EedbAcBeyondTable", R"({"shadows": {"eedbAc": {"table": "j2-eedb-ac",
                          "entriesPerFap": 8, "entries": [{"fap": 0, "outAcIndex": 8}]}}})",
                      "$.shadows.eedbAc.entries[0].outAcIndex",
                      "expected an index below entriesPerFap (8)"},
        MalformedCase{"EedbAcVidOf13Bits", R"({"shadows": {"eedbAc": {"table": "j2-eedb-ac",
                          "entriesPerFap": 8, "entries": [{"fap": 0, "outAcIndex": 1,
                                                           "vid1": 4096}]}}})",
                      "$.shadows.eedbAc.entries[0].vid1", "4095"},
        MalformedCase{"OutLifTwice", R"({"subIntfOutLifStatus": {"globalOutLifIndex": [
                          {"intf": "Ethernet1.10", "outLif": 1},
                          {"intf": "Et1.10", "outLif": 2}]}})",
                      "$.subIntfOutLifStatus.globalOutLifIndex[1].intf",
                      "sub-interface listed twice"},
        MalformedCase{"DefaultLifWithoutLif", R"({"unmatchedSubIntfDefaultLifConfig": {
                          "defaultPortLif": [{"intf": "Ethernet1"}]}})",
                      "$.unmatchedSubIntfDefaultLifConfig.defaultPortLif[0]",
                      "missing key \"lif\""},
        MalformedCase{"DefaultPortLifOfTheNullFap", R"({"defaultPortLifMapping": {"lifIndex": [
                          {"portMap": {"fap": "0x800", "fapPort": 1, "core": 0}, "index": 5}]}})",
                      "$.defaultPortLifMapping.lifIndex[0].portMap.fap", "0x7ff"},
        MalformedCase{"PpmcBeyondFap", R"({"shadows": {"ppmc": {"entriesPerFap": 4,
                          "faps": [{"fap": 0, "entries": [{"index": 4}]}]}}})",
                      "$.shadows.ppmc.faps[0].entries[0].index",
                      "expected an index below entriesPerFap (4)"},
        MalformedCase{"PpmcTwice", R"({"shadows": {"ppmc": {"entriesPerFap": 4,
                          "faps": [{"fap": 0, "entries": [{"index": 1}, {"index": "0x1"}]}]}}})",
                      "$.shadows.ppmc.faps[0].entries[1].index", "entry listed twice on its FAP"},
        MalformedCase{"PpmcLabelWide", R"({"shadows": {"ppmc": {"entriesPerFap": 4,
                          "faps": [{"fap": 0, "entries": [{"index": 1, "aclLabel": 65536}]}]}}})",
                      "$.shadows.ppmc.faps[0].entries[0].aclLabel", "from 0 to 65535"},
        MalformedCase{"PpmcValidNotBool", R"({"shadows": {"ppmc": {"entriesPerFap": 4,
                          "faps": [{"fap": 0, "entries": [{"index": 1, "valid": 1}]}]}}})",
                      "$.shadows.ppmc.faps[0].entries[0].valid", "expected true or false"},
        MalformedCase{"PpmcAlsoATable", R"({"shadows": {"ppmc": {"entriesPerFap": 1},
                          "tables": [{"name": "ppmc", "entrySize": 16, "entriesPerFap": 1}]}})",
                      "$.shadows.tables[0].name", "given by \"ppmc\" as well"},
        MalformedCase{"SidNotPrefix", R"({"srv6EndpointConfig": {"sidTable": [
                          {"sid": "fc00::1"}]}})",
                      "$.srv6EndpointConfig.sidTable[0].sid", "expected an IPv6 prefix"},
        MalformedCase{"SidTwice", R"({"srv6EndpointConfig": {"sidTable": [
                          {"sid": "fc00:0:1::/48"}, {"sid": "fc00:0:1::/48", "corrupt": "link"}]}})",
                      "$.srv6EndpointConfig.sidTable[1].sid", "SID listed twice"},
        MalformedCase{"SidCorruptionUnknown", R"({"srv6EndpointConfig": {"sidTable": [
                          {"sid": "fc00:0:1::/48", "corrupt": "step"}]}})",
                      "$.srv6EndpointConfig.sidTable[0].corrupt", "expected \"value\""},
        MalformedCase{"TcamSharingRequestTwice", R"({"tcamSharingConfig": [
                          {"intf": "Vlan10", "fap": 0}, {"intf": "Vl10", "fap": 0, "policyId": 5}]})",
                      "$.tcamSharingConfig[1]", "request listed twice"},
        MalformedCase{"IsemLabelQualifierUnknown", R"({"pmfInfo": {"isemLayouts": [{"fap": 0,
                          "labels": [{"feature": "Qos", "qualifier": "Qos", "offset": 0,
                                      "width": 4}]}]}})",
                      "$.pmfInfo.isemLayouts[0].labels[0].qualifier", "expected a qualifier name"},
        MalformedCase{"GrantTwice", R"({"tcamGrantStatus": {"grants": [
                          {"database": 140, "bankMap": 2}, {"database": 140, "bankMap": 8}]}})",
                      "$.tcamGrantStatus.grants[1]", "given twice"},
        MalformedCase{"ExtendedPrefixAbove128", R"({"shadows": {"ip6VrfSelectionTcam": {
                          "entriesPerBank": 1, "entries": [{"bank": 2, "index": 0,
                          "prefixLength": 129}]}}})",
                      "$.shadows.ip6VrfSelectionTcam.entries[0].prefixLength", "from 0 to 128"},
        MalformedCase{"TcamKindUnknown", R"({"shadows": {"tunnelTerminationTcam": {
                          "entriesPerBank": 1, "entries": [{"bank": 1, "index": 0,
                          "kind": "gre"}]}}})",
                      "$.shadows.tunnelTerminationTcam.entries[0].kind", "\"ipv4\" or \"ipv6\""},
        MalformedCase{"TunnelDestinationPrefixAbove128", R"({"shadows": {"tunnelTerminationTcam": {
                          "entriesPerBank": 1, "entries": [{"bank": 1, "index": 0,
                          "kind": "ipv6", "destination": "ff0e::1", "prefixLength": 129}]}}})",
                      "$.shadows.tunnelTerminationTcam.entries[0].prefixLength", "from 0 to 128"},
        MalformedCase{"Ipv6EntryWithAnIpv4Destination", R"({"shadows": {"tunnelTerminationTcam": {
                          "entriesPerBank": 1, "entries": [{"bank": 1, "index": 0,
                          "kind": "ipv6", "destination": "10.0.0.1"}]}}})",
                      "$.shadows.tunnelTerminationTcam.entries[0].destination", "an IPv6 address"},
        MalformedCase{"VxlanFlagNotABool", R"({"shadows": {"tunnelTerminationAction": {
                          "entriesPerBank": 1, "entries": [{"bank": 1, "index": 0,
                          "action": 5, "vxlan": 1}]}}})",
                      "$.shadows.tunnelTerminationAction.entries[0].vxlan", "true or false"},
        MalformedCase{"VrfNameAbove100Bytes", R"({"routingHwRouteStatus": {"vrfStatus": [{"name":
                          "vrf-name-of-one-hundred-and-one-bytes-vrf-name-of-one-hundred-and-one-bytes-vrf-name-of-one-hundred-a",
                          "vrfId": 1}]}})",
                      "$.routingHwRouteStatus.vrfStatus[0].name", "at most 100 bytes"},
        MalformedCase{"TcamTableAlsoUnderTables", R"({"shadows": {"tables": [{"name":
                          "ip-vrf-select-tcam", "entrySize": 4, "entriesPerFap": 1}]}})",
                      "$.shadows.tables[0].name", "given by \"ip6VrfSelectionTcam\""}),
    [](const testing::TestParamInfo<MalformedCase>& i) { return std::string(i.param.name); });

// The misspelt key, with one s too many, must be reported under its own path, and the reason must
// offer the keys that would have been accepted. A reader that ignored unknown keys would silently
// drop the user's object.
TEST(HostStateFile, TheTopLevelKeysAreTheTablesObjects) {
   try {
      parseState(R"({"velkSystemStatuss": {}})", "lab.json");
      FAIL();
   } catch (const StateError& e) {
      EXPECT_EQ(e.path(), "$.velkSystemStatuss");
      // Goes through the object table itself and not a list written out here, so an object added
      // to that table is checked for in the message without a change to this test.
      for (const velkshow::StateObject& o : velkshow::stateObjects()) {
         EXPECT_NE(e.reason().find(std::string(o.name)), std::string::npos)
             << o.name << " not offered: " << e.what();
      }
   }
}

// Reads one large file and then looks up some of its objects by name. object() returns a base
// pointer, so every lookup is followed by a dynamic_cast to the concrete type. The cast yields
// null both when the object is absent and when a reader built another type under that name, and
// the ASSERT after it stops the test before the pointer is used.
TEST(HostStateFile, ObjectsAreFoundByTheirConstructionParameter) {
   // Many objects are given as {} or [], which must be accepted: an object may be present without
   // any contents. Which of the two brackets is right depends on the object, as the
   // tcamSharingConfig lists are arrays. Those with contents are the ones checked below, apart
   // from tcamGrantStatus, whose grant only has to be readable.
   const velkshow::State state = parseState(R"({
      "description": "two FAPs",
      "velkSystemStatus": {"fapType": 3, "faps": [{"id": 1}, {"id": 0, "name": "J0"}],
                           "capabilities": ["10"]},
      "mdbStatus": {"mdbSystemProfile": "0x4"},
      "globalTpidProfileConfig": {"tpidInfo": [{"tpid": "0x88a8", "index": 2}]},
      "subIntfConfigDir": {}, "subIntfStatusDir": {}, "ethLagIntfStatusDir": {},
      "vlanDomainStatus": {}, "bridgingConfig": {}, "srv6EndpointConfig": {},
      "sidToSoidMapConfig": {}, "counterEngineStatus": {}, "srv6CountersTable": {},
      "intfVlanIdTable": {}, "tcamSharingConfig": [], "tcamSharingConfigKite": [], "pmfInfo": {},
      "tcamSharingConfigInLif": [], "inLifFeatureRequestInputDir": {},
      "subIntfOutLifStatus": {}, "unmatchedSubIntfDefaultLifConfig": {},
      "defaultPortLifMapping": {},
      "tcamGrantStatus": {"grants": [{"database": 140, "bankMap": "0x100a"}]},
      "vxlanControllerConfig": {"vniNotation": 1},
      "vlanToVniMapConfig": {"config": [{"vlan": 10, "vni": 0}, {"vlan": "0xfff", "vni": 7}]},
      "routingHwRouteStatus": {"vrfStatus": [{"name": "red", "vrfId": 5}]},
      "vrfToRifIndexMapConfig": {"vrfToRifIndexMap": [{"name": "red", "rifIndex": 10},
                                                       {"name": "blue", "rifIndex": 11}]},
      "vtiStatusDir": {}, "vxlanVidToFidMap": {}, "fidClassToFidStatus": {},
      "privateVlanStatus": {}, "ivectTable": {}, "ivecTable": {}, "evecStatus": {},
      "evecMapping": {}, "lagConfig": {}, "pweStatus": {}, "pwePortConnector": {},
      "pweLfib": {}, "pwxDecapInfoTable": {}, "intfEncapServiceIntf": {},
      "serviceIntfFwdInfo": {}, "pwxAcStatusColl": {}, "pwxAcDestCliInfoColl": {},
      "evpnStatus": {"vlanToDot1q": [{"vlan": 100, "dot1q": 7}]}})",
                                            "lab.json");
   // Ties this text to the object table. When a row is added to the table, its key belongs in the
   // text above as well, so that its reader runs at least once on accepted input.
   ASSERT_EQ(state.objects.size(), velkshow::stateObjects().size());
   const auto* evpn = dynamic_cast<const Evpn::EvpnStatus*>(state.object("evpnStatus"));
   ASSERT_NE(evpn, nullptr);
   // Must hold before begin() is dereferenced on the next line. The value there is the dot1q tag
   // 7, while the VLAN 100 is the key.
   ASSERT_EQ(evpn->vlanToDot1q().size(), 1u);
   EXPECT_EQ(evpn->vlanToDot1q().begin()->second.value(), 7);
   const auto* status =
       dynamic_cast<const Hardware::Velk::Status*>(state.object("velkSystemStatus"));
   ASSERT_NE(status, nullptr);
   EXPECT_EQ(status->fapType(), 3u);
   // The file lists FAP 1 before FAP 0; the names are looked up by id, so the order in the file
   // does not matter.
   ASSERT_EQ(status->fap().size(), 2u);
   EXPECT_EQ(status->fap().at(0), "J0");
   // FAP 1 was given without a name and gets one made from its id. FAP 0 keeps the "J0" from the
   // file.
   EXPECT_EQ(status->fap().at(1), "Fap1");
   // The capability was given as the string "10". Without a 0x prefix it is read as decimal, so it
   // is 10 and not 16.
   EXPECT_TRUE(status->capabilityHas(10));
   const auto* mdb = dynamic_cast<const Hardware::Velk::MdbStatus*>(state.object("mdbStatus"));
   ASSERT_NE(mdb, nullptr);
   // Given as "0x4": the hexadecimal form works for this small field as it does for wider ones.
   EXPECT_EQ(mdb->mdbSystemProfile(), 4);
   const auto* tpids = dynamic_cast<const Hardware::Velk::GlobalTpidProfileConfig*>(
       state.object("globalTpidProfileConfig"));
   ASSERT_NE(tpids, nullptr);
   // The lookup is by TPID, not by index, and returns a pointer that is null for a TPID that was
   // not registered.
   ASSERT_NE(tpids->tpidInfo(0x88a8), nullptr);
   EXPECT_EQ(tpids->tpidInfo(0x88a8)->index, 2);
   const auto* vxlan =
       dynamic_cast<const VxlanController::Config*>(state.object("vxlanControllerConfig"));
   ASSERT_NE(vxlan, nullptr);
   EXPECT_EQ(vxlan->vniNotation(), 1);
   const auto* vlanToVni =
       dynamic_cast<const Hardware::Velk::VlanToVniMapConfig*>(state.object("vlanToVniMapConfig"));
   ASSERT_NE(vlanToVni, nullptr);
   // The braces build the map's key from the VLAN. "0xfff" is 4095, which this map accepts
   // although the evpnStatus reader refuses it: the allowed range belongs to the object's key type
   // and is not shared by all VLAN fields.
   ASSERT_NE(vlanToVni->config({4095}), nullptr);
   EXPECT_EQ(vlanToVni->config({4095})->vni, 7u);
   // A VNI of 0 is kept as a real entry and is not taken to mean that the VLAN has no mapping.
   EXPECT_EQ(vlanToVni->config({10})->vni, 0u);
   const auto* routes =
       dynamic_cast<const Routing::Hardware::RouteStatus*>(state.object("routingHwRouteStatus"));
   ASSERT_NE(routes, nullptr);
   // Looked up by VRF name. The result is a pointer and must be tested before vrfId is read from
   // it.
   ASSERT_NE(routes->vrfStatus().get("red"), nullptr);
   EXPECT_EQ(routes->vrfStatus().get("red")->vrfId, 5u);
   const auto* rifs = dynamic_cast<const Hardware::Velk::VrfToRifIndexMapConfig*>(
       state.object("vrfToRifIndexMapConfig"));
   ASSERT_NE(rifs, nullptr);
   ASSERT_EQ(rifs->vrfToRifIndexMap().size(), 2u);
   // Sorting by name would put "blue" first, so finding "red" here shows that the map keeps its
   // insertion order. Code that walks it depends on the order of the entries in the file.
   EXPECT_EQ(rifs->vrfToRifIndexMap().begin()->first, "red");  // file order
   // get() returns a pointer to the index stored for that name, so the second entry is checked by
   // its key and not by its position.
   EXPECT_EQ(*rifs->vrfToRifIndexMap().get("blue"), 11);

   // What the file does not give is a null handle, as is what no reader makes.
   const velkshow::State empty = parseState("{}", "lab.json");
   // An empty file is valid and asking it for an object does not throw. Callers have to test the
   // result before use.
   EXPECT_EQ(empty.object("velkSystemStatus"), nullptr);
   // Asks the full state, not the empty one, so the null does not come from missing input.
   EXPECT_EQ(state.object("l3EsemConfig"), nullptr);
}

// velk-show hands each object to the plug-in as the construction parameter
// of its name, which the plug-in reads as the type it names.
TEST(HostStateFile, EachObjectIsAConstructionParameterOfItsType) {
   // The descriptor is the plug-in's own record of the class, so the names and types below are
   // compared with what the constructor really declares and not with a second list.
   const Pindle::TypeDescriptor* type = Pindle::Inspect::type("Hardware::VelkTunnel::CliHelper");
   ASSERT_NE(type, nullptr);
   // Checks in one direction only: every object in the table needs a parameter, while a parameter
   // without an object is no error, as with l3EsemConfig above.
   for (const velkshow::StateObject& o : velkshow::stateObjects()) {
      // Stays null when no parameter has the object's name, which the ASSERT after the search
      // reports before param is used.
      const Pindle::ParamRecord* param = nullptr;
      for (const Pindle::ParamRecord& p : type->ctorParams) {
         if (o.name == p.name) param = &p;
      }
      ASSERT_NE(param, nullptr) << o.name << " is no construction parameter";
      // The object is handed over as an object parameter. Any other way of passing would make the
      // dispatcher read it as plain bytes or as a value.
      EXPECT_EQ(param->pass, Pindle::ParamPass::obj) << o.name;
      // The table repeats the type's name for each object, and it must equal the one in the
      // constructor's record. Renaming a type on one side only fails here.
      EXPECT_EQ(o.type, param->type) << o.name;
      // Compares addresses: the lookup must return the table's own row, not a copy or an earlier
      // row with the same name. This also means that no two rows may share a name.
      EXPECT_EQ(velkshow::stateObject(o.name), &o);
   }
}

}  // namespace
