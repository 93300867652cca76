// The SRv6 endpoint brief and detail views through the dispatcher: the joined
// records as JSON and text, the empty cases, the counters, the user's
// interrupt and an exception that must leave no half document.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Vorn/Trace.h"
#include "porlet/SigIntException.h"
#include "support/Srv6Lab.h"

namespace {

using velktest::sidOf;
using velktest::srv6ActionOf;
using velktest::Srv6Lab;

// Arguments of the two views, in the order SID, all or single, text or json. The values overlap
// (text and single are both 1), so a swapped pair compiles and asks for something else.
constexpr std::uint8_t text = 1;
constexpr std::uint8_t json = 2;
constexpr std::uint8_t all = 0;
constexpr std::uint8_t single = 1;

// Two SIDs of block fc00::/32 (LIF 0x1a2b), one of them sharing node 1 with
// a SID of block fc02::/32 (action below the offset); a SID of a block
// without TCAM entry; a SID whose node has no exact-match entry.
void brieflab(Srv6Lab& lab) {
   // The flavors add up from bits: 0x19 is 0x01 + 0x08 + 0x10, shown as PSP, NEXT-CSID and
   // NEXT-ONLY-CSID; 0x12 below is 0x02 + 0x10, USP and NEXT-ONLY-CSID.
   lab.sidIs("fc00:0:1::/48", 1, 0x19, 77);
   lab.sidIs("fc00:0:2::/48", 2, 0x12, 4294967296);
   lab.sidIs("fc01:0:3::/48", 5, 0x02, 0, 12);
   lab.sidIs("fc02:0:1::/48", 7, 0);
   lab.sidIs("fc03:0:9::/64", 3, 0x01, 100);
   lab.tcamIs(1, 4, "fc00::/32", srv6ActionOf(0x1a2b), 2, 1);
   // The action is below the offset, so the TCAM entry counts as found but shows the invalid LIF:
   // 20000 in the brief view, which writes LIFs in hexadecimal, and 131072 in the detail view.
   lab.tcamIs(3, 1, "fc02::/32", 100);
   lab.tcamIs(3, 2, "fc03::/32", srv6ActionOf(0x2f0), 2, 3);
   lab.profileIs(0x2f0, 3);
   // Exact-match entries are kept by node alone, so this one serves both fc00:0:1::/48 and
   // fc02:0:1::/48.
   lab.isemIs(1, 0x120);
   lab.profileIs(0x120, 5);
   // LIF 0 must be shown as "0" and not taken for a failed lookup.
   lab.isemIs(2, 0);
   lab.isemIs(3, 0x300);
}

// A SID with one source missing still gets its record, with "Fail" in place of the LIF that was
// not found. Flavors that are not set are left out, down to an empty object.
const char briefJson[] =
    R"({"sids":{)"
    R"("fc00:0:1::/48":{"sids":"fc00:0:1::/48","flavors":{"psp":true,"nextCsid":true,)"
    R"("nextOnlyCsid":true},"behavior":"END","additionalInfo":"N/A","tcamLif":"1a2b",)"
    R"("isemLif":"120"},)"
    R"("fc00:0:2::/48":{"sids":"fc00:0:2::/48","flavors":{"usp":true,"nextOnlyCsid":true},)"
    R"("behavior":"END.X","additionalInfo":"FEC4294967296","tcamLif":"1a2b","isemLif":"0"},)"
    R"("fc01:0:3::/48":{"sids":"fc01:0:3::/48","flavors":{"usp":true},"behavior":"END.DT4",)"
    R"("additionalInfo":"VRF12","tcamLif":"Fail","isemLif":"300"},)"
    R"("fc02:0:1::/48":{"sids":"fc02:0:1::/48","flavors":{},"behavior":"Unknown",)"
    R"("additionalInfo":"N/A","tcamLif":"20000","isemLif":"120"},)"
    R"("fc03:0:9::/64":{"sids":"fc03:0:9::/64","flavors":{"psp":true},"behavior":"END.DX4",)"
    R"("additionalInfo":"FEC100","tcamLif":"2f0","isemLif":"Fail"}}})";

TEST(Srv6EndpointBrief, JoinsTheThreeSourcesPerSidAlwaysAsJson) {
   Srv6Lab lab;
   brieflab(lab);
   auto run = lab.run();
   const velktest::ViewResult j = run->call("srv6EndpointBrief", sidOf("::/0"), all, json);
   EXPECT_EQ(j.code, Pindle::Res::done);
   EXPECT_TRUE(velktest::compactJsonEq(j.output, briefJson));
   // The brief view has no text form: asked for text, it must give the very same bytes as for
   // JSON.
   EXPECT_EQ(run->call("srv6EndpointBrief", sidOf("::/0"), all, text).output, j.output);
}

TEST(Srv6EndpointBrief, EmptyCases) {
   {
      // The chip is supported and the list is empty, hence an empty "sids" object; the cases below
      // without a supported chip give a bare "{}".
      Srv6Lab lab;  // Jericho2 without SIDs
      auto run = lab.run();
      EXPECT_EQ(run->call("srv6EndpointBrief", sidOf("::/0"), all, text).output, "{\"sids\":{}}\n");
   }
   {
      Srv6Lab lab;
      brieflab(lab);
      // The tables are fully programmed, so the empty answer is due to the chip type alone. It is
      // changed before run(), which builds the entity from the lab.
      lab.sw.status->fapTypeIs(Hardware::Velk::fapTypeJericho);
      auto run = lab.run();
      EXPECT_EQ(run->call("srv6EndpointBrief", sidOf("::/0"), all, text).output, "{}\n");
      EXPECT_EQ(run->call("srv6EndpointDetail", sidOf("::/0"), all, json).output, "{}\n");
      // The detail view does have a text form, and with nothing to show it writes nothing at all.
      EXPECT_EQ(run->call("srv6EndpointDetail", sidOf("::/0"), all, text).output, "");
   }
   {
      velktest::ViewRun run;  // no status
      EXPECT_EQ(run.call("srv6EndpointBrief", sidOf("::/0"), all, json).output, "{}\n");
   }
   {
      Srv6Lab lab;
      brieflab(lab);
      auto run = lab.run();
      // The address is configured with length 48; asked for with 64 it is another SID, and the
      // single lookup must not fall back to the shorter one.
      EXPECT_EQ(run->call("srv6EndpointBrief", sidOf("fc00:0:1::/64"), single, json).output,
                "{\"sids\":{}}\n");
      EXPECT_EQ(run->call("srv6EndpointDetail", sidOf("fc00:0:1::/64"), single, json).output,
                "{\"sids\":{}}\n");
      EXPECT_EQ(run->call("srv6EndpointDetail", sidOf("fc00:0:1::/64"), single, text).output, "");
   }
}

TEST(Srv6EndpointBrief, WithoutTablesEverySidFails) {
   // Never initialised: no TCAM, action, exact-match or in-LIF shadows.
   Srv6Lab lab;
   lab.sidIs("fc00:0:1::/48", 1);
   // Built straight from the parameters and not through lab.run(). The SID comes from the
   // configuration and is still listed, with both LIFs as "Fail".
   velktest::ViewRun run(lab.sw.params);
   EXPECT_TRUE(velktest::compactJsonEq(
       run.call("srv6EndpointBrief", sidOf("::/0"), all, json).output,
       R"({"sids":{"fc00:0:1::/48":{"sids":"fc00:0:1::/48","flavors":{},"behavior":"END",)"
       R"("additionalInfo":"N/A","tcamLif":"Fail","isemLif":"Fail"}}})"));
   // The first run was built from the parameters as they were; the change is for the second one. A
   // missing configuration reads as no SIDs, not as an unsupported chip.
   lab.sw.params.srv6EndpointConfig = nullptr;
   velktest::ViewRun none(lab.sw.params);
   EXPECT_EQ(none.call("srv6EndpointBrief", sidOf("::/0"), all, json).output, "{\"sids\":{}}\n");
}

// The brief lab with counters: 10/10 packets, 5/7 packets with 2^32 + 5
// bytes, 2^31 bytes, and one SID outside the statistics map.
void detailLab(Srv6Lab& lab) {
   brieflab(lab);
   // Shown as 0 packets (10 - 10) and 600 bytes (1000 - 400).
   lab.countersIs("fc00:0:1::/48", 4096, {10, 1000}, {10, 400});
   // Packets would be 5 - 7 and must show 0 and not a wrapped number, while bytes are 4294967401 -
   // 100 = 4294967301, which needs more than 32 bits.
   lab.countersIs("fc00:0:2::/48", 4097, {5, 4294967401}, {7, 100});
   // Nothing to take off, so the values show as they are; 2147483648 would turn negative in a
   // signed 32-bit number.
   lab.countersIs("fc02:0:1::/48", 4098, {7, 2147483648});
}

// LIF results are decimal here: 6699 is 0x1a2b, 288 is 0x120, 768 is 0x300 and 752 is 0x2f0. A
// failed section shrinks to one line, a missing counter section leaves no line, and "Flavor: "
// keeps its trailing space when there are none.
const char detailText[] =
    "SID: fc00:0:1::/48\n"
    "  Flavor: PSP, NEXT-CSID, NEXT-ONLY-CSID\n"
    "  Behavior: END\n"
    "  TCAM Details:\n"
    "    bank: 1 index: 4\n"
    "    Prefix: fc00::/32 Result: 6699\n"
    "    DIP Index Type: 1 InLif Profile: 0\n"
    "  ISEM Details:\n"
    "    CSID: 1 Result: 288\n"
    "    InLif Profile: 5\n"
    "  Counter Details:\n"
    "    Statistic Object ID: 4096\n"
    "    Packets: 0\n"
    "    Bytes: 600\n"
    "SID: fc00:0:2::/48\n"
    "  Flavor: USP, NEXT-ONLY-CSID\n"
    "  Behavior: END.X\n"
    "  TCAM Details:\n"
    "    bank: 1 index: 4\n"
    "    Prefix: fc00::/32 Result: 6699\n"
    "    DIP Index Type: 1 InLif Profile: 0\n"
    "  ISEM Details:\n"
    "    CSID: 2 Result: 0\n"
    "    InLif Profile: 0\n"
    "  Counter Details:\n"
    "    Statistic Object ID: 4097\n"
    "    Packets: 0\n"
    "    Bytes: 4294967301\n"
    "SID: fc01:0:3::/48\n"
    "  Flavor: USP\n"
    "  Behavior: END.DT4\n"
    "  TCAM Details: Fail\n"
    "  ISEM Details:\n"
    "    CSID: 3 Result: 768\n"
    "    InLif Profile: 0\n"
    "SID: fc02:0:1::/48\n"
    "  Flavor: \n"
    "  Behavior: Unknown\n"
    "  TCAM Details:\n"
    "    bank: 3 index: 1\n"
    "    Prefix: fc02::/32 Result: 131072\n"
    "    DIP Index Type: 0 InLif Profile: 0\n"
    "  ISEM Details:\n"
    "    CSID: 1 Result: 288\n"
    "    InLif Profile: 5\n"
    "  Counter Details:\n"
    "    Statistic Object ID: 4098\n"
    "    Packets: 7\n"
    "    Bytes: 2147483648\n"
    "SID: fc03:0:9::/64\n"
    "  Flavor: PSP\n"
    "  Behavior: END.DX4\n"
    "  TCAM Details:\n"
    "    bank: 3 index: 2\n"
    "    Prefix: fc03::/32 Result: 752\n"
    "    DIP Index Type: 3 InLif Profile: 3\n"
    "  ISEM Details: Fail\n";

TEST(Srv6EndpointDetail, TextShowsEverySectionOrItsFailLine) {
   Srv6Lab lab;
   detailLab(lab);
   auto run = lab.run();
   const velktest::ViewResult r = run->call("srv6EndpointDetail", sidOf("::/0"), all, text);
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_EQ(r.output, detailText);
}

TEST(Srv6EndpointDetail, JsonKeysInTheirOrderWithFullCounters) {
   Srv6Lab lab;
   detailLab(lab);
   auto run = lab.run();
   // The raw document: the key order is part of it.
   EXPECT_EQ(run->call("srv6EndpointDetail", sidOf("fc00:0:2::/48"), single, json).output,
             R"({"sids":{"fc00:0:2::/48":{"sids":"fc00:0:2::/48","flavors":{"usp":true,)"
             R"("nextOnlyCsid":true},"behavior":"END.X","tcamInformation":{"bank":1,"index":4,)"
             R"("prefix":"fc00::/32","result":6699,"dipIndexType":1,"inLifProfile":0,)"
             R"("hwState":"Success"},"isemInformation":{"csid":2,"result":0,"inLifProfile":0,)"
             R"("hwState":"Success"},"counterInformation":{"statObjId":4097,"totalPackets":0,)"
             R"("totalBytes":4294967301}}}})"
             "\n");
   // A failed section carries hwState alone, without zeroed fields that could be read as data. A
   // SID without counters has no counterInformation key.
   EXPECT_EQ(run->call("srv6EndpointDetail", sidOf("fc01:0:3::/48"), single, json).output,
             R"({"sids":{"fc01:0:3::/48":{"sids":"fc01:0:3::/48","flavors":{"usp":true},)"
             R"("behavior":"END.DT4","tcamInformation":{"hwState":"Fail"},)"
             R"("isemInformation":{"csid":3,"result":768,"inLifProfile":0,)"
             R"("hwState":"Success"}}}})"
             "\n");
}

TEST(Srv6EndpointDetail, AnInconsistentCounterIsReportedOnceAndReadsZero) {
   Srv6Lab lab;
   lab.sidIs("fc00:0:1::/48", 1);
   lab.countersIs("fc00:0:1::/48", 4096, {10, 1000});
   // Writes the same values again, now marked as inconsistent. The zeros below can therefore come
   // only from the failed read and not from the data.
   lab.counters->currentIs(sidOf("fc00:0:1::/48"), {10, 1000}, Krell::Corruption::value);
   auto run = lab.run();
   const std::string out =
       run->call("srv6EndpointDetail", sidOf("fc00:0:1::/48"), single, text).output;
   EXPECT_NE(out.find("    Packets: 0\n    Bytes: 0\n"), std::string::npos) << out;
   // Packets and bytes both come out as zero from one reported read.
   EXPECT_EQ(lab.counters->current().corruptionCount(), 1u);
}

TEST(Srv6EndpointDetail, TheInterruptEndsTheTextWithAborting) {
   Srv6Lab lab;
   detailLab(lab);
   auto run = lab.run();
   // The sink is called just for enabled levels, so without this the interrupt would not be
   // raised.
   Vorn::traceConfigIs("VelkTunnelCli/7");
   Vorn::traceSinkIs([](const Vorn::TraceHandle&, unsigned, std::string_view line) {
      // Raising from a trace line that the view writes itself puts the interrupt at a fixed point
      // in the view, without a real signal or any timing.
      if (line == "srv6EndpointDetailInfo") porlet::interrupt::raise();
   });
   const velktest::ViewResult r = run->call("srv6EndpointDetail", sidOf("::/0"), all, text);
   // Sink and configuration are global; left in place, they would interrupt the detail view in
   // later tests.
   Vorn::traceSinkIs(nullptr);
   Vorn::traceConfigIs("");
   EXPECT_EQ(r.code, Pindle::Res::done);
   // The message is the whole output: no part of a SID's text goes out ahead of it.
   EXPECT_EQ(r.output, "aborting output interrupted by the user\n");
   // The interrupt has to be used up, or the next view to run would abort as well.
   EXPECT_EQ(porlet::interrupt::pending, 0);
}

TEST(Srv6EndpointViews, ALifRangeErrorLeavesNothingOnTheDescriptor) {
   Srv6Lab lab;
   brieflab(lab);
   // No SID uses block fc05::/32. Listing all SIDs reads the entry nevertheless, and its LIF past
   // the range ends the view.
   lab.tcamIs(3, 7, "fc05::/32", srv6ActionOf(0x20000) + 3);
   auto run = lab.run();
   for (const char* view : {"srv6EndpointBrief", "srv6EndpointDetail"}) {
      for (const std::uint8_t format : {text, json}) {
         SCOPED_TRACE(std::string(view) + (format == text ? " text" : " json"));
         // The one run serves all four calls, so output left behind by any of them would still
         // show up in the check below.
         EXPECT_THROW(run->call(view, sidOf("::/0"), all, format), Pindle::RangeException);
         EXPECT_EQ(run->out().contents(), "");
      }
   }
}

}  // namespace
