// The underlay multicast routes through the dispatcher: the IPv4 (S,G) routes
// of exact-match key type 17, the IPv6 multicast destinations of the TCAM
// grant of database 140, both sections as text and JSON, the interrupt, and
// the lists moved into the result slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/VxlanUnderlayMrouteEntries.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"
#include "Vorn/Trace.h"
#include "Zonet/Ip6Addr.h"
#include "porlet/SigIntException.h"
#include "support/TunnelLab.h"

namespace {

using namespace Hardware::VelkTunnel;
namespace Rec = TunnelTerminationTcamRecord;

constexpr std::uint8_t text = 1, json = 2;

const std::string v4Section =
    "IPv4:\n-----\n"
    "Sip             Dip             Vlan ID    LIF Index \n"
    "--------------- --------------- ---------- ----------\n";
const std::string v6Section =
    "IPv6:\n-----\n"
    "Sip                                         Dip                                         "
    "Vlan ID    LIF Index \n"
    "------------------------------------------- ------------------------------------------- "
    "---------- ----------\n";

// Key words of a type-17 route: source, group, VLAN in the low 12 bits of w2.
void routeIs(velktest::TunnelLab& lab, std::uint32_t sip, std::uint32_t group, std::uint32_t w2,
             std::uint32_t payloadData) {
   lab.region.allFapsEntryIs(semKeyType::isemVxlanMcastSgi, {sip, group, w2, 0},
                             {payloadData, 0, 0});
}

void v6Is(velktest::TunnelLab& lab, std::uint8_t bank, std::uint32_t index, const char* address,
          bool valid = true, std::uint8_t kind = Rec::kindIpv6) {
   TunnelTerminationTcamEntryState e;
   e.kind = kind;
   e.valid = valid;
   e.destination6 = *Zonet::Ip6Addr::parse(address);
   lab.tcam.entryIs(bank, index, e);
}

// The worked example: 10.0.0.1, 239.1.1.1, VLAN 100 under higher key bits,
// payload data 74560 (LIF 4660).
void workedExampleIs(velktest::TunnelLab& lab) {
   routeIs(lab, 0x0a000001, 0xef010101, 0x7000 | 100, 74560);
}
const std::string workedExampleRow = "       10.0.0.1       239.1.1.1        100       4660\n\n";

TEST(UnderlayMroute, HeadersAreTwoLinesWithoutALineFeed) {
   velktest::ViewRun run;
   EXPECT_EQ(run.call("underlayMrouteV4HeaderStr").text, v4Section.substr(12, 53 + 1 + 53));
   EXPECT_EQ(run.call("underlayMrouteV6HeaderStr").text, v6Section.substr(12, 109 + 1 + 109));
}

TEST(UnderlayMroute, NoRoutesShowBothSectionsAndEmptyLists) {
   velktest::TunnelLab lab;
   auto run = lab.run();
   EXPECT_EQ(run->call("underlayMroute", text).output, v4Section + "\n" + v6Section);
   EXPECT_TRUE(
       velktest::compactJsonEq(run->call("underlayMroute", json).output,
                               R"({"underlayMrouteEntries":[],"underlayMrouteV6Entries":[]})"));
}

TEST(UnderlayMroute, RowsInTextAndJson) {
   velktest::TunnelLab lab;
   lab.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   workedExampleIs(lab);
   // Table order (ascending key words), not text order: 9.x before 10.x.
   routeIs(lab, 0x09000001, 0xef000001, 5, (7 << 4) | 1);
   v6Is(lab, 1, 4, "ff0e::1:2");
   v6Is(lab, 1, 5, "2001:db8::1");                   // unicast
   v6Is(lab, 1, 6, "ff0e::9", false);                // invalid
   v6Is(lab, 1, 7, "ff0e::7", true, Rec::kindIpv4);  // an IPv4 entry is never read
   auto run = lab.run();
   EXPECT_EQ(run->call("underlayMroute", text).output,
             v4Section + "        9.0.0.1       239.0.0.1          5          7\n\n" +
                 workedExampleRow + "\n" + v6Section +
                 "                                          -                                   ff"
                 "0e::1:2          -         22\n\n");
   EXPECT_TRUE(velktest::compactJsonEq(run->call("underlayMroute", json).output,
                                       R"({"underlayMrouteEntries":[
             {"source":"9.0.0.1","destination":"239.0.0.1","vlanId":5,"lifIndex":7},
             {"source":"10.0.0.1","destination":"239.1.1.1","vlanId":100,"lifIndex":4660}],
           "underlayMrouteV6Entries":[{"destination":"ff0e::1:2","lifIndex":22}]})"));
}

// Null handles and missing grants each empty their own list only.
TEST(UnderlayMroute, EachListNeedsItsOwnSources) {
   {
      velktest::TunnelLab lab;  // no grant of 140
      lab.grantIs(TcamDatabase::decapGroups, 0x0002);
      workedExampleIs(lab);
      v6Is(lab, 1, 0, "ff0e::1");
      auto run = lab.run();
      EXPECT_EQ(run->call("underlayMroute", text).output,
                v4Section + workedExampleRow + "\n" + v6Section);
   }
   {
      velktest::TunnelLab lab;
      lab.withGrants = false;
      workedExampleIs(lab);
      auto run = lab.run();
      EXPECT_EQ(run->call("underlayMroute", text).output,
                v4Section + workedExampleRow + "\n" + v6Section);
   }
   velktest::ViewRun uninitialised;  // no shadows at all
   EXPECT_EQ(uninitialised.call("underlayMroute", text).output, v4Section + "\n" + v6Section);
}

TEST(UnderlayMroute, TheInterruptEndsTheCommandWithAborting) {
   velktest::TunnelLab lab;
   lab.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   workedExampleIs(lab);
   v6Is(lab, 1, 4, "ff0e::1:2");
   auto run = lab.run();
   Vorn::traceConfigIs("VelkTunnelCli/7");
   Vorn::traceSinkIs([](const Vorn::TraceHandle&, unsigned, std::string_view line) {
      if (line == "underlayMrouteV4Info") porlet::interrupt::raise();
   });
   const velktest::ViewResult r = run->call("underlayMroute", text);
   Vorn::traceSinkIs(nullptr);
   Vorn::traceConfigIs("");
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_TRUE(r.output.ends_with("aborting output interrupted by the user\n")) << r.output;
   EXPECT_EQ(r.output.find("IPv6:"), std::string::npos) << r.output;
   EXPECT_EQ(porlet::interrupt::pending, 0);
}

// Fields 217 and 218 hand their list over: the slot owns the entries, and
// moving them made no second copy of the list's storage.
TEST(UnderlayMroute, TheListsAreMovedIntoTheSlot) {
   velktest::TunnelLab lab;
   lab.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   workedExampleIs(lab);
   v6Is(lab, 1, 4, "ff0e::1:2");
   auto run = lab.run();
   auto& tracker = VxlanUnderlayMrouteEntries::EntryList::allocator_type::tracker();
   for (const char* name : {"underlayMrouteV4HwEntries", "underlayMrouteV6HwEntries"}) {
      const auto f = velktest::ViewRun::field(name);
      ASSERT_TRUE(f) << name;
      VxlanUnderlayMrouteEntries slot;
      const std::uint64_t before = tracker.allocations();
      EXPECT_EQ(Pindle::Inspect::inspectOperation(&slot, &run->entity(), *f, Pindle::Op::call,
                                                  nullptr, nullptr),
                Pindle::Res::done);
      EXPECT_EQ(tracker.allocations() - before, 1u) << name;  // the one list built
      ASSERT_EQ(slot.entry().size(), 1u) << name;
      EXPECT_EQ(tracker.live(), 1u) << name;
   }
}

}  // namespace
