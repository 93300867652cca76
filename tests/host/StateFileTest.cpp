// velk-show's state file: one table of objects gives the keys, the readers and
// the lookup; every bad value is reported at its JSON path.
#include <gtest/gtest.h>

#include <string>

#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "Hardware/Velk/MdbStatus.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/Velk/VlanToVniMapConfig.h"
#include "Pindle/Inspect.h"
#include "StateFile.h"
#include "VxlanController/Config.h"
#include "state/StateObjects.h"

namespace {

using velkshow::parseState;
using velkshow::StateError;

struct MalformedCase {
   const char* name;
   const char* text;
   const char* path;    // exactly the reported path
   const char* reason;  // part of the reported reason
};

class HostStateFile : public testing::TestWithParam<MalformedCase> {};

TEST_P(HostStateFile, AMalformedValueNamesItsPath) {
   const MalformedCase& c = GetParam();
   try {
      parseState(c.text, "lab.json");
      FAIL() << "accepted " << c.text;
   } catch (const StateError& e) {
      EXPECT_EQ(e.path(), c.path) << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind(std::string("lab.json: ") + c.path + ": ", 0), 0u)
          << e.what();
   }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, HostStateFile,
    testing::Values(
        MalformedCase{"NotJson", R"({"mdbStatus": )", "$", "not valid JSON"},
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
                      "$.shadows.exactMatch[0].faps[0]", "from 0 to 126"}),
    [](const testing::TestParamInfo<MalformedCase>& i) { return std::string(i.param.name); });

TEST(HostStateFile, TheTopLevelKeysAreTheTablesObjects) {
   try {
      parseState(R"({"velkSystemStatuss": {}})", "lab.json");
      FAIL();
   } catch (const StateError& e) {
      EXPECT_EQ(e.path(), "$.velkSystemStatuss");
      for (const velkshow::StateObject& o : velkshow::stateObjects()) {
         EXPECT_NE(e.reason().find(std::string(o.name)), std::string::npos)
             << o.name << " not offered: " << e.what();
      }
   }
}

TEST(HostStateFile, ObjectsAreFoundByTheirConstructionParameter) {
   const velkshow::State state = parseState(R"({
      "description": "two FAPs",
      "velkSystemStatus": {"fapType": 3, "faps": [{"id": 1}, {"id": 0, "name": "J0"}],
                           "capabilities": ["10"]},
      "mdbStatus": {"mdbSystemProfile": "0x4"},
      "globalTpidProfileConfig": {"tpidInfo": [{"tpid": "0x88a8", "index": 2}]},
      "vxlanControllerConfig": {"vniNotation": 1},
      "vlanToVniMapConfig": {"config": [{"vlan": 10, "vni": 0}, {"vlan": "0xfff", "vni": 7}]}})",
                                            "lab.json");
   ASSERT_EQ(state.objects.size(), velkshow::stateObjects().size());
   const auto* status =
       dynamic_cast<const Hardware::Velk::Status*>(state.object("velkSystemStatus"));
   ASSERT_NE(status, nullptr);
   EXPECT_EQ(status->fapType(), 3u);
   ASSERT_EQ(status->fap().size(), 2u);
   EXPECT_EQ(status->fap().at(0), "J0");
   EXPECT_EQ(status->fap().at(1), "Fap1");
   EXPECT_TRUE(status->capabilityHas(10));
   const auto* mdb = dynamic_cast<const Hardware::Velk::MdbStatus*>(state.object("mdbStatus"));
   ASSERT_NE(mdb, nullptr);
   EXPECT_EQ(mdb->mdbSystemProfile(), 4);
   const auto* tpids = dynamic_cast<const Hardware::Velk::GlobalTpidProfileConfig*>(
       state.object("globalTpidProfileConfig"));
   ASSERT_NE(tpids, nullptr);
   ASSERT_NE(tpids->tpidInfo(0x88a8), nullptr);
   EXPECT_EQ(tpids->tpidInfo(0x88a8)->index, 2);
   const auto* vxlan =
       dynamic_cast<const VxlanController::Config*>(state.object("vxlanControllerConfig"));
   ASSERT_NE(vxlan, nullptr);
   EXPECT_EQ(vxlan->vniNotation(), 1);
   const auto* vlanToVni =
       dynamic_cast<const Hardware::Velk::VlanToVniMapConfig*>(state.object("vlanToVniMapConfig"));
   ASSERT_NE(vlanToVni, nullptr);
   ASSERT_NE(vlanToVni->config({4095}), nullptr);
   EXPECT_EQ(vlanToVni->config({4095})->vni, 7u);
   EXPECT_EQ(vlanToVni->config({10})->vni, 0u);

   // What the file does not give is a null handle, as is what no reader makes.
   const velkshow::State empty = parseState("{}", "lab.json");
   EXPECT_EQ(empty.object("velkSystemStatus"), nullptr);
   EXPECT_EQ(state.object("bridgingConfig"), nullptr);
}

// velk-show hands each object to the plug-in as the construction parameter
// of its name, which the plug-in reads as the type it names.
TEST(HostStateFile, EachObjectIsAConstructionParameterOfItsType) {
   const Pindle::TypeDescriptor* type = Pindle::Inspect::type("Hardware::VelkTunnel::CliHelper");
   ASSERT_NE(type, nullptr);
   for (const velkshow::StateObject& o : velkshow::stateObjects()) {
      const Pindle::ParamRecord* param = nullptr;
      for (const Pindle::ParamRecord& p : type->ctorParams) {
         if (o.name == p.name) param = &p;
      }
      ASSERT_NE(param, nullptr) << o.name << " is no construction parameter";
      EXPECT_EQ(param->pass, Pindle::ParamPass::obj) << o.name;
      EXPECT_EQ(o.type, param->type) << o.name;
      EXPECT_EQ(velkshow::stateObject(o.name), &o);
   }
}

}  // namespace
