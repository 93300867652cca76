// An interface's VLAN domain and FAP.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/IntfVlanDomain.h"
#include "VelkTunnel/Cli/TraceHandle.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::PortMap;

struct IntfVlanDomain : ::testing::Test {
   void SetUp() override {
      port("Ethernet1", 10, {5, 17, 0});
      port("Ethernet2", 20, {2, 3, 1});                         // no tunnel data
      status->systemPhyPortIs(Zonet::IntfId("Ethernet3"), 30);  // no port map
      status->systemPhyPortIs(Zonet::IntfId("Ethernet4"), Hardware::Velk::systemPhyPortIdNone);
      port("Ethernet5", 50, {200, 1, 0});  // a FAP id out of TolmAccel's range
      port("Ethernet6", 60, PortMap::invalid());
      // On the null FAP, whatever the port and core: invalid too.
      port("Ethernet7", 70, {0x800, 5, 0});
      port("Ethernet8", 80, {0x800, 0x100, 5});
      port("Ethernet10", 100, {256, 1, 0});  // its low 8 bits would read FAP 0
      vlanDomains->vlanDomainIs({5, 17, 0}, {0x1a5, 0x2b6});
      vlanDomains->vlanDomainIs({200, 1, 0}, {7, 0});
      vlanDomains->vlanDomainIs({0x800, 5, 0}, {9, 0});
      vlanDomains->vlanDomainIs({256, 1, 0}, {11, 0});
   }
   void port(const char* intf, Hardware::Velk::SystemPhyPortId id, PortMap map) {
      status->systemPhyPortIs(Zonet::IntfId(intf), id);
      status->portMapIs(id, map);
   }
   // The level-0 lines of the "VelkTunnelCli" handle.
   velktest::TraceCapture failures{"VelkTunnelCli/0"};
   Hardware::Velk::Status::Ptr status = Pindle::make<Hardware::Velk::Status>();
   Hardware::Velk::VlanDomainStatus::Ptr vlanDomains =
       Pindle::make<Hardware::Velk::VlanDomainStatus>();
};

TEST_F(IntfVlanDomain, PortsSubInterfacesAndMissingPorts) {
   constexpr std::uint32_t untouched = 0xdead;
   const struct {
      const char* intf;
      bool found;
      std::uint32_t vlanDomain;
      unsigned fap;
      bool traced;
   } cases[] = {
       {"Ethernet1", true, 0x1a5, 5, false},
       {"Ethernet1.100", true, 0x1a5, 5, false},     // answers for the parent port
       {"Ethernet2", true, 0, 2, false},             // no tunnel data: domain 0
       {"Ethernet3", false, untouched, 99, true},    // system port without port map
       {"Ethernet6", false, untouched, 99, true},    // the invalid port map itself
       {"Ethernet7", false, untouched, 99, true},    // FAP 0x800 on port 5, core 0
       {"Ethernet8", false, untouched, 99, true},    // FAP 0x800 on core 5
       {"Ethernet7.3", false, untouched, 99, true},  // its sub-interface
       {"Ethernet4", false, untouched, 99, false},   // no system port
       {"Ethernet9", false, untouched, 99, false},   // unknown interface
       {"Ethernet9.5", false, untouched, 99, false},
   };
   for (const auto& c : cases) {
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
         ASSERT_EQ(failures.lines().size(), 1u) << c.intf;
         EXPECT_EQ(
             failures.lines()[0],
             std::string("0 vlanDomainAndFapIdForIntf: invalid portMap for intfId: ") + c.intf);
      } else {
         EXPECT_TRUE(failures.lines().empty()) << c.intf;
      }
   }
}

TEST_F(IntfVlanDomain, NullStatusesAndFapOutOfRange) {
   std::uint32_t vlanDomain = 1;
   TolmAccel::FapId fap(1);
   EXPECT_FALSE(vlanDomainAndFapIdForIntf(Zonet::IntfId("Ethernet1"), nullptr, vlanDomains,
                                          vlanDomain, fap));
   EXPECT_EQ(vlanDomain, 1u);
   EXPECT_TRUE(
       vlanDomainAndFapIdForIntf(Zonet::IntfId("Ethernet1"), status, nullptr, vlanDomain, fap));
   EXPECT_EQ(vlanDomain, 0u);
   EXPECT_EQ(fap.value(), 5u);
   // The VLAN domain is written before the FAP id's range check fails; FAP 256
   // fails it too rather than reading as FAP 0.
   const struct {
      const char* intf;
      std::uint32_t vlanDomain;
   } outOfRange[] = {{"Ethernet5", 7}, {"Ethernet10", 11}};
   for (const auto& c : outOfRange) {
      EXPECT_THROW(
          vlanDomainAndFapIdForIntf(Zonet::IntfId(c.intf), status, vlanDomains, vlanDomain, fap),
          Pindle::RangeException)
          << c.intf;
      EXPECT_EQ(vlanDomain, c.vlanDomain) << c.intf;
      EXPECT_EQ(fap.value(), 5u) << c.intf;
   }
}

}  // namespace
