// isCounterInformationValid through the dispatcher: its conditions in order,
// the SID looked up only once everything else holds, and an inconsistent SID
// entry reported once and taken as absent.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/Srv6Lab.h"

namespace {

using velktest::sidOf;
using velktest::Srv6Lab;

const char* const sid = "fc00:0:1::/48";

struct ValidityCase {
   const char* name;
   // Runs on a lab where the counters of the SID are already in place, and breaks what the case is
   // about.
   std::function<void(Srv6Lab&)> setUp;
   bool want;
   std::uint64_t lookUps;  // corruption reports of the marked SID entry
};

class Srv6CounterValidity : public testing::TestWithParam<ValidityCase> {};

TEST_P(Srv6CounterValidity, HoldsOnlyWhenEveryConditionDoes) {
   const ValidityCase& c = GetParam();
   Srv6Lab lab;
   // The starting point is a lab in which the answer is true, as the AllHold case shows with its
   // empty setUp; a false answer is therefore the doing of the case's own change.
   lab.countersIs(sid, 4096, {10, 10});
   c.setUp(lab);
   // A lookup of the SID, had it been made, would have met this entry.
   auto soids = lab.soids;
   velktest::ViewRun run(lab.sw.params);
   const velktest::ViewResult r = run.call("isCounterInformationValid", sidOf(sid));
   // A false answer is still a completed call: the result is in the flag, not in the code.
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_EQ(r.flag, c.want);
   EXPECT_EQ(soids->entries().corruptionCount(), c.lookUps);
}

// Marks the value of the SID's entry as inconsistent, so that reading it raises corruptionCount().
// In a case that must stop earlier the count stays 0; with the other conditions met it becomes 1
// and the answer is false.
void corruptSid(Srv6Lab& l) {
   l.soids->entryIs(sidOf(sid), {4096}, Krell::Corruption::value);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, Srv6CounterValidity,
    testing::Values(
        ValidityCase{"AllHold", [](Srv6Lab&) {}, true, 0},
        ValidityCase{"NoEngine",
                     [](Srv6Lab& l) {
                        corruptSid(l);
                        l.sw.params.counterEngineStatus = nullptr;
                     },
                     false, 0},
        ValidityCase{"EngineNotUsable",
                     [](Srv6Lab& l) {
                        corruptSid(l);
                        l.engine->usableIs(false);
                     },
                     false, 0},
        ValidityCase{"FeatureDisabled",
                     [](Srv6Lab& l) {
                        // A fresh status, usable but with just feature 65 enabled, gets past the
                        // usable check and fails on the feature.
                        l.engine = Pindle::make<Hardware::Velk::CounterEngineStatus>();
                        l.engine->usableIs(true);
                        l.engine->featureEnabledIs(65);
                        // The view reads the parameters, so replacing lab.engine alone would leave
                        // the old status in use.
                        l.sw.params.counterEngineStatus = l.engine;
                     },
                     false, 0},
        ValidityCase{"NoCountersTableNoLookUp",
                     [](Srv6Lab& l) {
                        corruptSid(l);
                        l.sw.params.srv6CountersTable = nullptr;
                     },
                     false, 0},
        ValidityCase{"NoSoidMap", [](Srv6Lab& l) { l.sw.params.sidToSoidMapConfig = nullptr; },
                     false, 0},
        ValidityCase{"SidNotMapped",
                     [](Srv6Lab& l) {
                        l.soids = Pindle::make<Hardware::Velk::Srv6EndpointCountersHwKeyMapTable>();
                        // Same address but length 64 instead of 48: the prefix length is part of
                        // the key, so the SID counts as not mapped.
                        l.soids->entryIs(sidOf("fc00:0:1::/64"), {4096});
                        l.sw.params.sidToSoidMapConfig = l.soids;
                     },
                     false, 0},
        ValidityCase{"CorruptEntryIsAbsent", corruptSid, false, 1}),
    [](const testing::TestParamInfo<ValidityCase>& i) { return std::string(i.param.name); });

}  // namespace
