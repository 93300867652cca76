// The decapsulation groups through the dispatcher: exact-match groups of key
// types 1 and 3 (normalisation by the prefix-length remainder, the merge, the
// key order), the TCAM rows of the grant of 57 or 140 (prefix texts, skipped
// entries, the LIF of an action on each chip) and the VRF of the in-LIF.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "Hardware/VelkTunnel/SemKeyType.h"
#include "Pindle/Exceptions.h"
#include "VelkTunnel/tunnel_views/TcamGrantWalk.h"
#include "Zonet/Ip6Addr.h"
#include "support/TraceCapture.h"
#include "support/TunnelLab.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::fapTypeJericho;
using Hardware::Velk::fapTypeJericho2;
using velktest::TunnelLab;
namespace Rec = TunnelTerminationTcamRecord;
namespace kt = semKeyType;

// Jericho2 numbers bank 3's LIFs from 3 x 3 revision-6 bases of 0x8000.
constexpr std::uint32_t offset3 = 3 * 3 * 0x8000;
// Jericho numbers TCAM actions from three revision-3 bases of 0x4000.
constexpr std::uint32_t base3 = 3 * 0x4000;

std::string row(const std::string& address, std::int32_t lif, const std::string& vrf = "") {
   char buf[128];
   std::snprintf(buf, sizeof buf, "%-45s|%9d |%14s\n", address.c_str(), lif, vrf.c_str());
   return buf;
}

// A group key: the address shifted left by s into the key value, key prefix 1.
SemKeyWords groupKey(std::uint32_t address, unsigned s = 0, std::uint32_t w1Extra = 0) {
   const std::uint64_t v = (std::uint64_t{address} << s) | (std::uint64_t{1} << 42);
   return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32) | w1Extra, 0, 0};
}
SemPayload basic(std::uint32_t result) {
   return {(result << 4) | 1, 0, 0};
}

void v4Is(TunnelLab& lab, std::uint8_t bank, std::uint32_t index, std::uint32_t address,
          std::uint32_t mask, std::uint32_t action, bool valid = true, std::uint8_t label = 0) {
   TunnelTerminationTcamEntryState e;
   e.kind = Rec::kindIpv4;
   e.valid = valid;
   e.label = label;
   e.destination = Zonet::IpAddr(address);
   e.destinationMask = mask;
   lab.tcam.entryIs(bank, index, e);
   lab.actions.actionIs(bank, index, action);
}
void v6Is(TunnelLab& lab, std::uint8_t bank, std::uint32_t index, const char* address,
          std::uint8_t length, std::uint32_t action) {
   TunnelTerminationTcamEntryState e;
   e.kind = Rec::kindIpv6;
   e.valid = true;
   e.destination6 = *Zonet::Ip6Addr::parse(address);
   e.prefixLength = length;
   lab.tcam.entryIs(bank, index, e);
   lab.actions.actionIs(bank, index, action);
}

TEST(DecapGroups, HeaderIsTwoLinesOf71) {
   velktest::ViewRun run;
   EXPECT_EQ(run.call("decapGroupHeader").text,
             "DecapIp                                             LIF  Forwarding VRF\n"
             "-------------------------------------------   ---------  --------------");
   EXPECT_EQ(run.call("decapGroups").text, "");  // nothing initialised: no rows
}

// The address's place in the key by the remainder r; with r not 0, w1 keeps
// only the prefix bits, so keys differing elsewhere in w1 are one group.
TEST(DecapGroups, KeysNormalisedByTheRemainder) {
   const struct {
      std::uint32_t r;
      unsigned shift;
      std::string rows;
   } cases[] = {
       {0, 0, row("10.1.1.1/32", 9) + row("10.1.1.1/32", 5)},  // w1 differs: two groups
       {1, 1, row("10.1.1.1/32", 5)},
       {2, 2, row("10.1.1.1/32", 5)},
       {3, 3, row("10.1.1.1/32", 5)},
       {4, 0, row("10.1.1.1/32", 5)},  // low bits 0: w0 as read
   };
   for (const auto& c : cases) {
      TunnelLab lab;
      lab.routes->nonNibbleAlignedRemPrefixLengthIs(c.r);
      lab.region.allFapsEntryIs(kt::isemTunnel, groupKey(0x0a010101, c.shift), basic(9));
      // Type 3's key sets a bit of w1 outside the prefix.
      lab.region.allFapsEntryIs(kt::isemTunnelAlt, groupKey(0x0a010101, c.shift, 1u << 20),
                                basic(5));
      auto run = lab.run();
      EXPECT_EQ(run->call("decapGroups").text, c.rows) << "r " << c.r;
   }
}

TEST(DecapGroups, IsemGroupsMergeInKeyOrderWithTheirVrf) {
   TunnelLab lab;
   lab.region.allFapsEntryIs(kt::isemTunnelAlt, groupKey(0x0a000003), basic(30));
   lab.region.allFapsEntryIs(kt::isemTunnel, groupKey(0x0a000003), basic(31));  // type 3 wins
   lab.region.entryIs(kt::isemTunnel, groupKey(0x0a000002), TolmAccel::FapId(1), basic(20));
   lab.region.allFapsEntryIs(kt::isemTunnel, {0x0a000004, 0, 0, 0}, basic(40));  // prefix 0
   lab.region.allFapsEntryIs(kt::isemTunnel, groupKey(0x0a000005), {});          // default payload
   lab.region.allFapsEntryIs(kt::isemTunnel, groupKey(0x09000001), basic(10));
   lab.terminationLifIs(30, 7);
   lab.lifIs(20, 13, {std::uint64_t{7} << 43});  // not a termination in-LIF
   lab.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   v4Is(lab, 1, 0, 0x01010101, 0xffffffff, offset3 + 3 * 30);  // TCAM rows come last
   auto run = lab.run();
   EXPECT_EQ(run->call("decapGroups").text,
             row("9.0.0.1/32", 10) + row("10.0.0.2/32", 20) +
                 "10.0.0.3/32                                  |       30 |             7\n" +
                 row("1.1.1.1/32", 30, "7"));
}

TEST(DecapGroups, TcamAddressTexts) {
   TunnelLab lab(fapTypeJericho);
   lab.grantIs(TcamDatabase::tunnelTermination, 0x000a);
   v4Is(lab, 1, 0, 0x0a010203, 0xffffff00, base3);
   v4Is(lab, 1, 1, 0x0a010203, 0xffffffff, base3);
   v4Is(lab, 1, 2, 0x0a010203, 0, base3);
   v4Is(lab, 1, 3, 0x0a010203, 0xff00ff00, base3);
   v6Is(lab, 3, 0, "2001:db8::1", 64, base3);
   auto run = lab.run();
   EXPECT_EQ(run->call("decapGroups").text,
             row("10.1.2.0/24", 0) + row("10.1.2.3/32", 0) + row("0.0.0.0/0", 0) +
                 row("10.1.2.3/255.0.255.0", 0) + row("2001:db8::/64", 0));
}

TEST(DecapGroups, SkippedTcamEntries) {
   TunnelLab lab;
   lab.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   v4Is(lab, 1, 0, 0x0a000001, 0xffffffff, offset3, false);    // invalid
   v4Is(lab, 1, 1, 0x0a000002, 0xffffffff, offset3, true, 5);  // VRF selection
   v4Is(lab, 1, 2, 0x0a000003, 0xffffffff, offset3);
   lab.actions.entryIs(1, 2, offset3, true);  // a VXLAN termination on Jericho2
   v4Is(lab, 1, 3, 0x0a000004, 0xffffffff, offset3);
   auto run = lab.run();
   EXPECT_EQ(run->call("decapGroups").text, row("10.0.0.4/32", 0));
}

TEST(DecapGroups, TheGrantOf57HidesThatOf140) {
   TunnelLab lab;
   lab.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   v4Is(lab, 1, 0, 0x0a000001, 0xffffffff, offset3);
   v4Is(lab, 4, 0, 0x0a000004, 0xffffffff, offset3);
   {
      auto run = lab.run();
      EXPECT_EQ(run->call("decapGroups").text, row("10.0.0.1/32", 0));
   }
   lab.grantIs(TcamDatabase::decapGroups, 0x0010);
   auto run = lab.run();
   EXPECT_EQ(run->call("decapGroups").text, row("10.0.0.4/32", 0));
}

struct LifCase {
   const char* name;
   Hardware::Velk::FapType fapType;
   std::function<void(TunnelLab&)> setUp;
   std::uint32_t action;
   std::string rows;
   bool traced;  // a level-0 line for an action that names no LIF
};

class DecapGroupsTcamLif : public testing::TestWithParam<LifCase> {};

TEST_P(DecapGroupsTcamLif, FromTheAction) {
   const LifCase& c = GetParam();
   TunnelLab lab(c.fapType);
   lab.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   v4Is(lab, 1, 0, 0x0a000001, 0xffffffff, c.action);
   lab.terminationLifIs(2, 7);
   if (c.setUp) c.setUp(lab);
   auto run = lab.run();
   velktest::TraceCapture trace("VelkTunnelCli/0");
   EXPECT_EQ(run->call("decapGroups").text, c.rows);
   EXPECT_EQ(trace.hasPrefix("0 tcamActionLifIndex: "), c.traced);
}

INSTANTIATE_TEST_SUITE_P(
    View, DecapGroupsTcamLif,
    testing::Values(
        LifCase{"Jericho2InLifGivesTheVrf",
                fapTypeJericho2,
                {},
                offset3 + 6,
                row("10.0.0.1/32", 2, "7"),
                false},
        LifCase{"Jericho2NullIndexAccepted",
                fapTypeJericho2,
                {},
                offset3 + 3 * 0x20000,
                row("10.0.0.1/32", 0x20000),
                false},
        LifCase{"Jericho2BelowTheOffset",
                fapTypeJericho2,
                {},
                offset3 - 1,
                row("10.0.0.1/32", 0x20000),
                true},
        // Jericho: (2n + 2) / 3 of the action less three bases; no in-LIF read.
        LifCase{"JerichoNoVrf", fapTypeJericho, {}, base3 + 2, row("10.0.0.1/32", 2), false},
        LifCase{"JerichoAboveTheNullIndexShown",
                fapTypeJericho,
                {},
                base3 + 0x30003,
                row("10.0.0.1/32", 0x20002),
                false},
        LifCase{"JerichoBelowTheBases",
                fapTypeJericho,
                {},
                base3 - 1,
                row("10.0.0.1/32", 0x20000),
                true},
        // Capability 5 numbers from revision 5's base, else revision 3's.
        LifCase{"Revision5", fapTypeJericho,
                [](TunnelLab& lab) {
                   lab.properties.emplace(
                       std::map<Hardware::Velk::FapRevMajor, FapRevProperties::Gen3Properties>{
                           {3, {0x10}}, {5, {0x20}}});
                   lab.sw.status->capabilityIs(5);
                },
                3 * 0x20 + 2, row("10.0.0.1/32", 2), false},
        LifCase{"Revision3", fapTypeJericho,
                [](TunnelLab& lab) {
                   lab.properties.emplace(
                       std::map<Hardware::Velk::FapRevMajor, FapRevProperties::Gen3Properties>{
                           {3, {0x10}}, {5, {0x20}}});
                },
                3 * 0x20 + 2, row("10.0.0.1/32", 34), false},  // (2 x 50 + 2) / 3
        LifCase{"RevisionWithoutProperties", fapTypeJericho,
                [](TunnelLab& lab) {
                   lab.properties.emplace(
                       std::map<Hardware::Velk::FapRevMajor, FapRevProperties::Gen3Properties>{
                           {5, {0x20}}});
                },
                base3, row("10.0.0.1/32", 0x20000), true},
        // As an entity without a status reads it (FAP type 0): the null LIF, no
        // VRF; doInit needs a status for the shadows.
        LifCase{"FapType0", fapTypeJericho2,
                [](TunnelLab& lab) { lab.sw.status->fapTypeIs(Hardware::Velk::fapTypeUnknown); },
                offset3 + 6, row("10.0.0.1/32", 0x20000), true}),
    [](const testing::TestParamInfo<LifCase>& i) { return i.param.name; });

TEST(DecapGroups, AJericho2LifAboveTheNullIndexRaises) {
   TunnelLab lab;
   lab.region.allFapsEntryIs(kt::isemTunnel, groupKey(0x0a000003), basic(30));
   lab.grantIs(TcamDatabase::tunnelTermination, 0x0002);
   v4Is(lab, 1, 0, 0x0a000001, 0xffffffff, offset3 + 3 * 0x20001);
   auto run = lab.run();
   EXPECT_THROW(run->call("decapGroups"), Pindle::RangeException);
}

TEST(DecapGroups, NullHandles) {
   const auto setUp = [](TunnelLab& lab) {
      lab.region.allFapsEntryIs(kt::isemTunnel, groupKey(0x0a000003, 2), basic(30));
      lab.terminationLifIs(30, 7);
      lab.grantIs(TcamDatabase::tunnelTermination, 0x0002);
      v4Is(lab, 1, 0, 0x0a000001, 0xffffffff, offset3 + 6);
   };
   {
      TunnelLab lab;  // no route status: r = 0, the shifted key reads as 40.0.0.12
      setUp(lab);
      lab.withRoutes = false;
      auto run = lab.run();
      EXPECT_EQ(run->call("decapGroups").text,
                row("40.0.0.12/32", 30, "7") + row("10.0.0.1/32", 2));
   }
   {
      TunnelLab lab;  // no action table: no TCAM rows
      setUp(lab);
      lab.routes->nonNibbleAlignedRemPrefixLengthIs(2);
      lab.withActions = false;
      auto run = lab.run();
      EXPECT_EQ(run->call("decapGroups").text, row("10.0.0.3/32", 30, "7"));
   }
   {
      TunnelLab lab;  // no grant status: no TCAM rows
      setUp(lab);
      lab.routes->nonNibbleAlignedRemPrefixLengthIs(2);
      lab.withGrants = false;
      auto run = lab.run();
      EXPECT_EQ(run->call("decapGroups").text, row("10.0.0.3/32", 30, "7"));
   }
   TunnelLab lab;  // no in-LIF table: empty VRF cells
   setUp(lab);
   lab.routes->nonNibbleAlignedRemPrefixLengthIs(2);
   lab.withLifs = false;
   auto run = lab.run();
   EXPECT_EQ(run->call("decapGroups").text, row("10.0.0.3/32", 30) + row("10.0.0.1/32", 2));
}

}  // namespace
