// The FAP sets, an interface's VLAN domain and FAP, and the AC-tag and MPLS
// option cells.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/CellText.h"
#include "VelkTunnel/Cli/FapLookups.h"
#include "VelkTunnel/Cli/IntfVlanDomain.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::PortMap;
using TolmAccel::Fapmask;

// A chip status holding the given FAPs, named "Fap0", "Fap1" and so on. Ids go in as given, even
// those outside TolmAccel's range.
Hardware::Velk::Status::Ptr statusWithFaps(std::initializer_list<Hardware::Velk::FapId> faps) {
   auto s = Pindle::make<Hardware::Velk::Status>();
   for (auto f : faps) s->fapIs(f, "Fap" + std::to_string(f));
   return s;
}

TEST(LookupFaps, ValidFaps) {
   // The parse result is dereferenced directly, so each text in the table has to parse; "" stands
   // for the empty mask.
   const auto mask = [](const char* text) { return *Fapmask::fromString(text); };
   const struct {
      std::initializer_list<Hardware::Velk::FapId> system;
      const char* filter;
      const char* want;
   } cases[] = {
       {{0, 1, 4}, "", "0,1,4"},
       {{0, 1, 4}, "1,7", "1"},
       {{0, 1, 4}, "7", ""},
       {{}, "", ""},
       {{}, "1", ""},
       {{3, 64, 127}, "", "3,64,127"},
       {{3, 64, 127}, "64,127", "64,127"},
       {{0x105}, "", "5"},  // the low 8 bits of a chip-status FAP id
   };
   // An empty filter means no filter, while any other is intersected with the system's FAPs: {0,
   // 1, 4} with "1,7" leaves 1. With "7" nothing is left, and that empty result must not fall back
   // to all FAPs. 0x105 & 0xff is 5.
   for (const auto& c : cases) {
      const auto status = statusWithFaps(c.system);
      EXPECT_EQ(validFaps(status, mask(c.filter)), mask(c.want)) << "filter " << c.filter;
   }
   EXPECT_EQ(allFapsOnSystem(statusWithFaps({0, 1, 4})), mask("0,1,4"));
   // Without a status there are no FAPs, with or without a filter.
   EXPECT_EQ(allFapsOnSystem(nullptr), Fapmask());
   EXPECT_EQ(validFaps(nullptr, mask("1")), Fapmask());
   try {
      // 129 fits in 8 bits, so cutting to the low byte leaves it as it is and the FapId range
      // check throws. 0x105 passes above because its low byte is 5.
      allFapsOnSystem(statusWithFaps({1, 129}));
      FAIL() << "FAP 129 accepted";
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(),
                   "TolmAccel::FapId::value < TolmAccel::FapId::min or > TolmAccel::FapId::null "
                   "not allowed");
   }
}

// Each interface stands for one outcome of the lookup from interface to system port, then to port
// map, then to VLAN domain. A new case needs its own system port id, since the port map is stored
// under that id.
struct LookupIntfVlanDomain : ::testing::Test {
   void SetUp() override {
      const auto intf = [](const char* name) { return Zonet::IntfId(name); };
      status->systemPhyPortIs(intf("Ethernet1"), 10);
      // Fields are FAP id, port on the FAP and local core.
      status->portMapIs(10, {5, 17, 0});
      status->systemPhyPortIs(intf("Ethernet2"), 20);  // no tunnel data
      status->portMapIs(20, {2, 3, 1});
      status->systemPhyPortIs(intf("Ethernet3"), 30);  // no port map
      // The interface is known here but has no port. It gives the same untraced false as an
      // unknown interface.
      status->systemPhyPortIs(intf("Ethernet4"), Hardware::Velk::systemPhyPortIdNone);
      status->systemPhyPortIs(intf("Ethernet5"), 50);
      status->portMapIs(50, {200, 1, 0});  // a FAP id out of TolmAccel's range
      status->systemPhyPortIs(intf("Ethernet6"), 60);
      status->portMapIs(60, PortMap::invalid());
      // VLAN domains are stored by port map, not by interface. The lookup returns the first value,
      // 0x1a5; the second differs so that a mix-up would show.
      vlanDomains->vlanDomainIs({5, 17, 0}, {0x1a5, 0x2b6});
      // FAP 200 gets tunnel data so that its domain, 7, can be seen in the output before the FAP
      // id is refused.
      vlanDomains->vlanDomainIs({200, 1, 0}, {7, 0});
   }
   // The level-0 lines of the "VelkTunnelCli" handle.
   velktest::TraceCapture failures{"VelkTunnelCli/0"};
   Hardware::Velk::Status::Ptr status = Pindle::make<Hardware::Velk::Status>();
   Hardware::Velk::VlanDomainStatus::Ptr vlanDomains =
       Pindle::make<Hardware::Velk::VlanDomainStatus>();
};

TEST_F(LookupIntfVlanDomain, PortsSubInterfacesAndMissingPorts) {
   // Neither 0xdead nor FAP 99 occurs in the fixture, so a failed lookup that wrote to an output
   // would be noticed.
   constexpr std::uint32_t untouched = 0xdead;
   const struct {
      const char* intf;
      bool found;
      std::uint32_t vlanDomain;
      unsigned fap;
      bool traced;
   } cases[] = {
       {"Ethernet1", true, 0x1a5, 5, false},
       {"Ethernet1.100", true, 0x1a5, 5, false},    // answers for the parent port
       {"Ethernet2", true, 0, 2, false},            // no tunnel data: domain 0
       {"Ethernet3", false, untouched, 99, true},   // system port without port map
       {"Ethernet6", false, untouched, 99, true},   // the invalid port map itself
       {"Ethernet4", false, untouched, 99, false},  // no system port
       {"Ethernet9", false, untouched, 99, false},  // unknown interface
       {"Ethernet9.5", false, untouched, 99, false},
   };
   for (const auto& c : cases) {
      // Captured lines pile up, so they are dropped before each case to let the count below refer
      // to this case alone.
      failures.clear();
      std::uint32_t vlanDomain = untouched;
      TolmAccel::FapId fap(99);
      EXPECT_EQ(
          vlanDomainAndFapIdForIntf(Zonet::IntfId(c.intf), status, vlanDomains, vlanDomain, fap),
          c.found)
          << c.intf;
      EXPECT_EQ(vlanDomain, c.vlanDomain) << c.intf;
      EXPECT_EQ(fap.value(), c.fap) << c.intf;
      if (c.traced) {
         // ASSERT rather than EXPECT, because the next check reads lines()[0] and needs it to
         // exist.
         ASSERT_EQ(failures.lines().size(), 1u) << c.intf;
         EXPECT_EQ(
             failures.lines()[0],
             std::string("0 vlanDomainAndFapIdForIntf: invalid portMap for intfId: ") + c.intf);
      } else {
         EXPECT_TRUE(failures.lines().empty()) << c.intf;
      }
   }
}

TEST_F(LookupIntfVlanDomain, NullStatusesAndFapOutOfRange) {
   std::uint32_t vlanDomain = 1;
   TolmAccel::FapId fap(1);
   // Without the chip status nothing can be looked up: the result is false and both outputs keep
   // their 1.
   EXPECT_FALSE(vlanDomainAndFapIdForIntf(Zonet::IntfId("Ethernet1"), nullptr, vlanDomains,
                                          vlanDomain, fap));
   EXPECT_EQ(vlanDomain, 1u);
   // The FAP comes from the port map alone, so a missing VLAN domain status still counts as found,
   // with domain 0.
   EXPECT_TRUE(
       vlanDomainAndFapIdForIntf(Zonet::IntfId("Ethernet1"), status, nullptr, vlanDomain, fap));
   EXPECT_EQ(vlanDomain, 0u);
   EXPECT_EQ(fap.value(), 5u);
   // The VLAN domain is written before the FAP id's range check fails.
   EXPECT_THROW(
       vlanDomainAndFapIdForIntf(Zonet::IntfId("Ethernet5"), status, vlanDomains, vlanDomain, fap),
       Pindle::RangeException);
   EXPECT_EQ(vlanDomain, 7u);
   // Still the 5 from the successful call above: the exception came before the FAP output was
   // assigned.
   EXPECT_EQ(fap.value(), 5u);
}

TEST(LookupPortMap, InvalidDefaultEqualityAndHash) {
   const PortMap invalid = PortMap::invalid();
   EXPECT_EQ(invalid, (PortMap{0x800, 0x100, 6}));
   EXPECT_TRUE(PortMap{}.isInvalid());
   // The invalid map is one exact combination. With core 5 in place of 6 it no longer matches,
   // although FAP and port are the same.
   EXPECT_FALSE((PortMap{0x800, 0x100, 5}).isInvalid());
   EXPECT_TRUE(PortMap::isEq({1, 2, 3}, {1, 2, 3}));
   EXPECT_FALSE(PortMap::isEq({1, 2, 3}, {1, 3, 2}));
   // Leaving out the seed equals seed 0.
   EXPECT_EQ((PortMap{1, 2, 3}).hash(0), (PortMap{1, 2, 3}).hash());
   // The hash depends on field position, so swapping port and core changes it, and so does another
   // seed.
   EXPECT_NE((PortMap{1, 2, 3}).hash(0), (PortMap{1, 3, 2}).hash(0));
   EXPECT_NE((PortMap{1, 2, 3}).hash(0), (PortMap{1, 2, 3}).hash(1));
   auto s = Pindle::make<Hardware::Velk::Status>();
   // An unknown system port yields the invalid map rather than an error, so callers test the
   // result with isInvalid().
   EXPECT_EQ(s->portMap(1), invalid);
   EXPECT_EQ(s->portMap(Hardware::Velk::systemPhyPortIdNone), invalid);
   EXPECT_EQ((PortMap{5, 17, 0}).stringValue(), "PortMap(fapId=5, fapPortId=17, localCoreId=0)");
}

TEST(LookupCells, FillOutAcTag) {
   const struct {
      std::uint32_t first, second;
      const char* want;
   } cases[] = {
       {100, 0, "100"}, {100, 200, "100,200"},     {0, 5, "0,5"},
       {0, 0, "0"},     {4095, 4095, "4095,4095"},
   };
   // The second tag is written just when it isn't 0, after a comma. The first is written even when
   // 0, so {0, 5} gives "0,5" and {0, 0} gives "0".
   for (const auto& c : cases) {
      char buf[20];
      fillOutAcTag(buf, sizeof buf, c.first, c.second);
      EXPECT_STREQ(buf, c.want);
   }
}

TEST(LookupCellsDeathTest, FillOutAcTagTextMustFit) {
   char small[4];
   // "100,200" needs 8 bytes with its terminator and only 4 are there. The text is not cut short;
   // the assertion ends the process.
   EXPECT_DEATH(fillOutAcTag(small, sizeof small, 100, 200), "ret > 0 && ret < bufSize");
   // With size 0 even the single character "1" fails the check, since 1 < 0 is false.
   EXPECT_DEATH(fillOutAcTag(small, 0, 1, 0), "ret > 0 && ret < bufSize");
}

TEST(LookupCells, MplsOptHelper) {
   // Each option adds its own letter, C before F; the dash appears when neither is set.
   EXPECT_EQ(mplsOptHelper(false, false), "-");
   EXPECT_EQ(mplsOptHelper(true, false), "C");
   EXPECT_EQ(mplsOptHelper(false, true), "F");
   EXPECT_EQ(mplsOptHelper(true, true), "CF");
}

}  // namespace
