// The InLIF feature-request reader, the default-LIF and SVI readers and the
// InLIF shadow command's empty, format and sound forms, on small hand-made
// states without a shadow chunk (what the LIF table would hold reads as the
// empty entry).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "Hardware/VelkTunnel/InLifFeatureRequestDir.h"
#include "Pindle/Exceptions.h"
#include "VelkTunnel/label_sharing/InLifEntries.h"
#include "VelkTunnel/label_sharing/InLifFeatureRequestReader.h"
#include "VlanPhyIntfConfigLib/LibSm.h"
#include "Vorn/Dir.h"
#include "porlet/PorletBuffer.h"
#include "porlet/SigIntException.h"
#include "support/TraceCapture.h"
#include "support/ViewRun.h"

namespace {

using namespace Hardware::VelkTunnel;
using namespace Hardware::VelkTunnel::LabelSharing;
using Zonet::IntfId;
using V = LifShadowCommandVariant;

// The number enters the enum unchecked, and shape() turns it back into the same digits, so ft(24)
// shows up as "24,".
VelkTcam::InLifFeatureType ft(unsigned n) {
   return static_cast<VelkTcam::InLifFeatureType>(n);
}

// An empty list leaves the mask as constructed. The command tests pass maskOf({}) and still get
// output for FAP 0, so there it does not narrow the view.
TolmAccel::Fapmask maskOf(std::initializer_list<unsigned> faps) {
   TolmAccel::Fapmask m;
   for (unsigned f : faps) m.fapIdIs(TolmAccel::FapId(f), true);
   return m;
}

// Two Jericho2 FAPs of two cores: TCAM ids 0, 1 (FAP 0) and 8, 9 (FAP 1).
struct Lab {
   Hardware::Velk::Status::Ptr status = Pindle::make<Hardware::Velk::Status>();
   Vorn::Dir::Ptr input = Pindle::make<Vorn::Dir>();
   Bridging::Config::Ptr bridging = Pindle::make<Bridging::Config>();
   Lag::Config::Ptr lag = Pindle::make<Lag::Config>();
   DefaultPortLifMapping::Ptr mapping = Pindle::make<DefaultPortLifMapping>("m");
   // Holds the same objects as the fields above, so a test can still change them through those
   // fields after a ViewRun exists. A member of params itself is set before the run is constructed
   // from it.
   velktest::Params params;

   Lab() {
      status->fapTypeIs(Hardware::Velk::fapTypeJericho2);
      for (Hardware::Velk::FapId f : {0, 1}) {
         status->fapIs(f, "J2-" + std::to_string(f));
         status->fapTypeIs(f, Hardware::Velk::fapTypeJericho2);
         status->coreCountIs(f, 2);
      }
      params.velkSystemStatus = status;
      params.inLifFeatureRequestInputDir = input;
      params.bridgingConfig = bridging;
      params.lagConfig = lag;
      params.defaultPortLifMapping = mapping;
      params.inLifParser = InLifParser::inLifParser();
   }
   // Stores the requests as one directory under the given name. A second call with another name
   // adds a second directory, and the reader merges the two by TCAM id and interface.
   void requests(const std::string& dir, const std::vector<InLifFeatureRequest>& rs) {
      auto d = Pindle::make<InLifFeatureRequestDir>();
      for (const auto& r : rs) d->requestIs(r);
      input->entryIs(dir, d);
   }
   // Enters the interface in the three places the readers consult: its system port, the map of
   // that port and its TCAM id. The map reads FAP, FAP port, core, so {0, 5, 1} is port 5 on core
   // 1 of FAP 0. A test that needs one of the three missing calls the status setters directly.
   void port(const char* name, Hardware::Velk::SystemPhyPortId port, Hardware::Velk::PortMap map,
             Hardware::Velk::SystemTcamId tcam) {
      status->systemPhyPortIs(IntfId(name), port);
      status->portMapIs(port, map);
      status->systemTcamIdIs(IntfId(name), tcam);
   }
};

// What a feature-request result holds: "tcam:intf=types;..." in walk order.
std::string shape(const InLifFeatureRequestPerTcamId& r) {
   // Nothing is sorted here, so the expected strings pin the walk order of the result as well as
   // its content.
   std::string s;
   for (const auto& [tcam, set] : r.intfSet()) {
      s += std::to_string(tcam) + ":";
      for (const auto& [intf, features] : set->intfFeatureSet()) {
         s += intf.shortName() + "=";
         for (const auto& [t, unused] : features->featureType())
            s += std::to_string(static_cast<unsigned>(t)) + ",";
         s += " ";
      }
      s += ";";
   }
   return s;
}

TEST(InLifFeatureRequests, FiltersMergesAndOrders) {
   Lab lab;
   lab.requests("a", {{IntfId("Ethernet10"), 0, ft(24)},
                      {IntfId("Ethernet9"), 0, ft(29)},
                      {IntfId("Ethernet10"), 0, ft(25)},
                      {IntfId("Ethernet10"), 0, ft(24)},
                      {IntfId("Ethernet10.5"), 1, ft(24)},
                      {IntfId("Vlan7"), 8, ft(24)},
                      {IntfId("Port-Channel3"), 9, ft(26)}});
   lab.requests("b", {{IntfId("Ethernet10"), 1, ft(24)}, {IntfId("Ethernet9"), 0, ft(24)}});
   // An entry that is no request directory is passed over.
   lab.input->entryIs("c", Pindle::make<Vorn::Dir>());
   velktest::ViewRun run(lab.params);
   struct Case {
      // Selects the kind of interface: showPort keeps Ethernet10 and also Port-Channel3,
      // showSubInterface keeps Ethernet10.5, and showVlanInterface keeps Vlan7.
      V variant;
      TolmAccel::Fapmask mask;
      const char* want;
   };
   // Ethernet10 on TCAM 0 is asked for 24, 25 and 24 again and shows 24,25: a duplicate adds
   // nothing. Directory b appends 24 behind the 29 of Ethernet9, so features stand in the order
   // first met. TCAM ids do too: 0 and 9 come from directory a, 1 from b, which gives 0, 9, 1.
   const Case cases[] = {
       // Numeric interface order: Ethernet9 and Ethernet10 by id value, not name.
       {V::showPort, maskOf({0, 1}), "0:Et9=29,24, Et10=24,25, ;9:Po3=26, ;1:Et10=24, ;"},
       {V::showSubInterface, maskOf({0, 1}), "1:Et10.5=24, ;"},
       {V::showVlanInterface, maskOf({0, 1}), "8:Vl7=24, ;"},
       // FAP 1 outside the mask: nothing of TCAM 8 or 9, not even an empty set.
       {V::showPort, maskOf({0}), "0:Et9=29,24, Et10=24,25, ;1:Et10=24, ;"},
       {V::showVlanInterface, maskOf({0}), ""},
   };
   for (const Case& c : cases) {
      const auto r = readInLifFeatureRequestsJericho2(run.entity(), c.variant, c.mask);
      // A result object exists even when nothing passes the filters; the last case then gives the
      // empty string.
      ASSERT_TRUE(r);
      EXPECT_EQ(shape(*r), c.want) << stringValue(c.variant);
   }
   // As text, Ethernet10 would sort first because 1 comes before 9. The expected Et9, Et10 order
   // holds while the id values follow the port numbers.
   EXPECT_LT(IntfId("Ethernet9").value(), IntfId("Ethernet10").value())
       << "the cases above rely on it";
}

TEST(InLifFeatureRequests, TcamWithoutFapRaisesNeverFapZero) {
   Lab lab;
   // TCAM 2 would be core 2 of FAP 0, which has two cores: no FAP.
   lab.requests("a", {{IntfId("Ethernet1"), 2, ft(24)}});
   velktest::ViewRun run(lab.params);
   // The mask admits FAP 0, so a reader that fell back to FAP 0 for an unknown TCAM would return
   // an entry here and the missing exception would show it.
   EXPECT_THROW(readInLifFeatureRequestsJericho2(run.entity(), V::showPort, maskOf({0})),
                Pindle::RangeException);
   // The variant's filter runs first: a sub-interface view never asks.
   EXPECT_TRUE(readInLifFeatureRequestsJericho2(run.entity(), V::showSubInterface, maskOf({0}))
                   ->intfSet()
                   .empty());
   // The command lets it out before printing anything: no "fapId" 2048 object.
   EXPECT_THROW(run.call("showLabelSharingLifShadow", std::uint8_t{0}, std::uint8_t{2}, maskOf({})),
                Pindle::RangeException);
   EXPECT_EQ(run.out().contents(), "");
}

TEST(InLifReaders, DefaultLifEntryPaths) {
   struct Case {
      const char* what;
      bool portMapValid;
      Hardware::Velk::FapId requestFap;
      bool mapped;
      std::uint32_t index;
      // Tells whether the mapping gave a usable index, not whether the LIF table held an entry for
      // it: the last row is found although its trace reports a failed table read.
      bool found;
      const char* trace;
   };
   // The rows walk down the chain of checks, each passing those at which the earlier rows stop.
   // The port map names FAP 0, so a request for FAP 1 fails the comparison. Index 0x20001 is
   // 131073, one above the limit 131072 that the trace prints.
   const Case cases[] = {
       {"port maps invalid", false, 0, true, 5, false,
        "0 Failed to default InLif entry for Ethernet1 because the port map is invalid"},
       {"port map of another FAP", true, 1, true, 5, false,
        "0 Failed to default InLif entry for Ethernet1: portMap.fapId() == request.fapId() fails"},
       {"not mapped", true, 0, false, 5, false,
        "0 Failed to default InLif entry for Ethernet1 fapId 0 fapPort 1 because its portMap is "
        "missing from defaultPortLifMapping"},
       {"index above the null index", true, 0, true, 0x20001, false,
        "0 Failed to default InLif entry for Ethernet1: mapped LIF index 131073 is above 131072"},
       // Found in the mapping; the missing LIF table gives the empty entry.
       {"mapped", true, 0, true, 5, true,
        "0 Failed to read default inLif entry for Ethernet1, lif entry in shadow at index 5,  "
        "entry doesn't have type AcMp, has type 0"},
   };
   for (const Case& c : cases) {
      // A new Lab per row keeps the mapping entered for the first two rows out of the "not mapped"
      // row.
      Lab lab;
      lab.port("Ethernet1", 1, {0, 1, 0}, 0);
      lab.status->portMapValidIs(c.portMapValid);
      if (c.mapped) lab.mapping->lifIndexIs({0, 1, 0}, {c.index});
      velktest::ViewRun run(lab.params);
      velktest::TraceCapture trace;
      const DefaultLifEntry e =
          readDefaultLifEntry(run.entity(), {IntfId("Ethernet1"), c.requestFap, 0}, IntfId());
      EXPECT_EQ(e.lifIndexFound, c.found) << c.what;
      // An index that was refused is not handed back: the row with 0x20001 must give the invalid
      // index, not 131073.
      EXPECT_EQ(e.lifIndex, c.found ? VelkLifIndex(c.index, 2) : VelkLifIndex::invalid()) << c.what;
      EXPECT_TRUE(trace.hasPrefix(c.trace))
          << c.what << ": " << ::testing::PrintToString(trace.lines());
   }
   // No port is entered in this Lab, so the interface itself is unknown and the trace names that
   // instead of the port map.
   Lab lab;
   velktest::ViewRun run(lab.params);
   velktest::TraceCapture trace;
   EXPECT_FALSE(
       readDefaultLifEntry(run.entity(), {IntfId("Ethernet7"), 0, 0}, IntfId()).lifIndexFound);
   EXPECT_TRUE(trace.has(
       "0 Failed to default InLif entry for Ethernet7 because the interface is not in velkStatus"));
}

TEST(InLifReaders, SviEntriesOrderAndFilters) {
   Lab lab;
   lab.port("Ethernet10", 10, {0, 10, 0}, 0);
   lab.port("Ethernet9", 9, {0, 9, 0}, 0);
   lab.port("Ethernet3", 3, {0, 3, 0}, 0);
   lab.port("Ethernet4", 4, {0, 4, 0}, 0);
   lab.port("Ethernet5", 5, {0, 5, 1}, 1);                 // the other core
   lab.port("Ethernet6", 6, {0, 6, 0}, 0);                 // routed
   lab.port("Ethernet8", 8, {0, 8, 0}, 0);                 // no switching configuration
   lab.status->systemPhyPortIs(IntfId("Ethernet11"), 11);  // no TCAM id
   auto vlan = Pindle::make<Bridging::VlanConfig>(Bridging::VlanId(70));
   for (const char* m : {"Ethernet10", "Ethernet9", "Port-Channel10", "Port-Channel2", "Ethernet5",
                         "Ethernet6", "Ethernet8", "Ethernet11"})
      vlan->intfIs(IntfId(m));
   lab.bridging->vlanConfigIs(vlan);
   // Makes the physical port a member of the port channel. Ethernet3 and Ethernet4 are not in the
   // VLAN themselves; the reader reaches them through Port-Channel10 and Port-Channel2.
   auto lagOf = [&](const char* member, const char* pc) {
      lab.lag->phyIntfIs(Pindle::make<Lag::EthPhyIntfLagConfig>(
          IntfId(member), Pindle::make<Lag::EthLagIntfConfig>(IntfId(pc))));
   };
   lagOf("Ethernet3", "Port-Channel10");
   lagOf("Ethernet4", "Port-Channel2");
   using SW = Bridging::SwitchIntfConfig;
   // Access mode is given to the port channels and not to their members. Ethernet3 and Ethernet4
   // are still listed while Ethernet8, also without a configuration, is dropped, so the filter
   // looks at the interface that belongs to the VLAN.
   for (const char* access :
        {"Ethernet10", "Ethernet9", "Port-Channel10", "Port-Channel2", "Ethernet5", "Ethernet11"})
      lab.bridging->switchIntfConfigIs(IntfId(access), {1, SW::modeAccess});
   lab.bridging->switchIntfConfigIs(IntfId("Ethernet6"), {1, SW::modeRouted});
   velktest::ViewRun run(lab.params);
   run.entity().doInitInLifFeatureSms();
   const auto entries = sviInLifEntriesPerPortForTcamId(run.entity(), IntfId("Vlan70"), 0, 0);
   std::vector<std::string> got;
   for (const auto& e : entries)
      got.push_back(e.intfId.shortName() + "/" + e.lagIntfId.shortName());
   // The order follows the VLAN's member interface, not the physical port or the order of
   // insertion: Et4 precedes Et3 because it belongs to Po2, and Po2 precedes Po10 by number.
   EXPECT_EQ(got, (std::vector<std::string>{"Et9/Et9", "Et10/Et10", "Et4/Po2", "Et3/Po10"}));
   // Core 1 holds Ethernet5 only; a core without a TCAM id none.
   EXPECT_EQ(sviInLifEntriesPerPortForTcamId(run.entity(), IntfId("Vlan70"), 0, 1).size(), 1u);
   EXPECT_TRUE(sviInLifEntriesPerPortForTcamId(run.entity(), IntfId("Vlan70"), 0, 5).empty());
   // Vlan71 was never configured; an absent VLAN gives an empty list, not an error.
   EXPECT_TRUE(sviInLifEntriesPerPortForTcamId(run.entity(), IntfId("Vlan71"), 0, 0).empty());
}

// Checks how the lookup arguments are packed into the key, then that FAP 0x800 raises. The low
// byte of 0x800 is zero, so a FAP id cut to eight bits would pass for FAP 0.
TEST(InLifReaders, KeyShapeInTheMissTrace) {
   // No ISEM shadow: every key misses, and the trace tells the key built.
   struct Case {
      std::uint16_t outer, inner;
      bool untagged;
      const char* want;
   };
   // An untagged request gives "no"; otherwise a zero inner tag gives "outer" and a nonzero one
   // "inner". Bits too high for the key are dropped: VLAN 4100 is 0x1004 and prints as 4, and the
   // domain 517 passed below is 0x205 and prints as 5.
   const Case cases[] = {
       {100, 0, true, "vlanDomain=5, vid=100, innerVid=0, innerOrOuter=no"},
       {100, 0, false, "vlanDomain=5, vid=100, innerVid=0, innerOrOuter=outer"},
       {100, 20, false, "vlanDomain=5, vid=100, innerVid=20, innerOrOuter=inner"},
       {4100, 0, false, "vlanDomain=5, vid=4, innerVid=0, innerOrOuter=outer"},
   };
   Lab lab;
   velktest::ViewRun run(lab.params);
   for (const Case& c : cases) {
      // A new capture per case, so a line traced by an earlier key cannot satisfy the check for
      // this one.
      velktest::TraceCapture trace;
      const InLifEntry e = readInLifEntryHelper(run.entity(), {IntfId("Ethernet1.100"), 0, 0}, 517,
                                                c.outer, c.inner, c.untagged, 1, 2);
      EXPECT_FALSE(e.foundInIsem);
      EXPECT_EQ(e.lifIndex, VelkLifIndex::invalid());
      EXPECT_TRUE(trace.has(std::string("0 Failed to read inLif entry for Ethernet1.100, isem "
                                        "shadow doesn't contain ISemKeyInAc(") +
                            c.want + "), fapId=0"))
          << ::testing::PrintToString(trace.lines());
   }
   // A FAP above 128 is a range error, never FAP 0.
   EXPECT_THROW(
       readInLifEntryHelper(run.entity(), {IntfId("Ethernet1.100"), 0x800, 0}, 1, 1, 0, true, 0, 0),
       Pindle::RangeException);
}

TEST(InLifReaders, LifEntryText) {
   // The third word sets bit 63 and the two lowest bits. The text shows the top bit as
   // isWellKnown=1 and the rest as inLifData=0x3; the last two words are not printed.
   const AradLifEntry e(4, {0x1, 0x2, 0x8000000000000003ull, 0, 0});
   EXPECT_EQ(lifEntryToString(e),
             "Entry found: AradLifEntry(type=4, dword0=0x1, dword1=0x2, dword2=0x8000000000000003, "
             "inLifData=0x3, isWellKnown=1)");
}

TEST(LifShadowCommand, EmptyAndFormatForms) {
   // These parameters carry neither a status nor a request directory. Text (format 1) is then
   // empty, without even a newline, while JSON (format 2) is still a complete object with an empty
   // list.
   velktest::Params none;
   none.inLifParser = InLifParser::inLifParser();
   velktest::ViewRun empty(none);
   for (std::uint8_t variant : {0, 1, 2}) {
      EXPECT_EQ(
          empty.call("showLabelSharingLifShadow", variant, std::uint8_t{1}, maskOf({})).output, "");
      EXPECT_EQ(
          empty.call("showLabelSharingLifShadow", variant, std::uint8_t{2}, maskOf({})).output,
          "{\"entries\":[]}\n");
   }
   Lab lab;
   lab.requests("a", {{IntfId("Ethernet1"), 0, ft(24)}});
   lab.port("Ethernet1", 1, {0, 1, 0}, 0);
   velktest::ViewRun run(lab.params);
   EXPECT_NE(
       run.call("showLabelSharingLifShadow", std::uint8_t{0}, std::uint8_t{1}, maskOf({})).output,
       "");
   // Formats 0 and 3 are neither text nor JSON. The command ends normally with no output, though
   // the check above shows that this Lab has something to print.
   for (std::uint8_t format : {0, 3}) {
      const auto r = run.call("showLabelSharingLifShadow", std::uint8_t{0}, format, maskOf({}));
      EXPECT_EQ(r.code, Pindle::Res::done);
      EXPECT_EQ(r.output, "") << unsigned{format};
   }
}

// EXPECT_DEATH runs its statement in a child process, so the abort does not end this one and the
// case without requests can follow.
TEST(LifShadowCommandDeathTest, VariantOutsideTheThreeStops) {
   Lab lab;
   lab.requests("a", {{IntfId("Ethernet1"), 0, ft(24)}});
   velktest::ViewRun run(lab.params);
   EXPECT_DEATH(run.call("showLabelSharingLifShadow", std::uint8_t{3}, std::uint8_t{1}, maskOf({})),
                "Unhandled variant unknown");
   // Without feature requests nothing is met: the view is empty.
   Lab bare;
   velktest::ViewRun quiet(bare.params);
   EXPECT_EQ(
       quiet.call("showLabelSharingLifShadow", std::uint8_t{3}, std::uint8_t{1}, maskOf({})).output,
       "");
}

}  // namespace

namespace {

// The command catches no interrupt: it leaves with what was written out, and
// no "aborting" line.
TEST(LifShadowCommand, AnInterruptLeavesWithoutAborting) {
   Lab lab;
   // Changes the type of FAP 0 alone; the system type and FAP 1 stay Jericho2. The heading
   // expected below is "J2-0, FapId 0" without the ", Core 5" part that a Jericho2 FAP shows in
   // CoresFromSixAreTracedAndPassedOver.
   lab.status->fapTypeIs(0, Hardware::Velk::fapTypeJericho);
   auto config = Pindle::make<TcamSharingConfig>();
   // The report must be larger than the pipe and the printer's buffer can hold together, so that
   // the command is still writing when the reader raises the interrupt.
   for (int i = 1; i <= 40000; ++i)
      config->requestIs({IntfId(("Ethernet1." + std::to_string(i)).c_str()), 0, 0}, {});
   lab.params.tcamSharingConfigInLif = config;
   int fds[2];
   ASSERT_EQ(::pipe(fds), 0);
   lab.params.outputFileDescriptor = fds[1];
   const CliHelper::Ptr entity = lab.params.create();
   std::string got;
   // Raises the interrupt once, after the first bytes have arrived, so it falls inside the report.
   // The loop then keeps draining the pipe: a reader that stopped there could leave the command
   // blocked in a write.
   std::thread reader([&] {
      char buf[65536];
      ssize_t n;
      bool raised = false;
      while ((n = ::read(fds[0], buf, sizeof buf)) > 0) {
         got.append(buf, static_cast<std::size_t>(n));
         if (!raised) porlet::interrupt::raise();
         raised = true;
      }
   });
   std::uint8_t variant = 1, format = 1;
   TolmAccel::Fapmask all;
   void* args[] = {&variant, &format, &all};
   EXPECT_THROW(entity->inspectField(nullptr, 206, 10, nullptr, args), porlet::SigIntException);
   ::close(fds[1]);
   // The write end is closed before the join, so read() returns 0 and the thread ends. The string
   // got belongs to the thread until then and is read after the join without a lock.
   reader.join();
   ::close(fds[0]);
   // rfind with position 0 can match at the start alone, so this is a prefix check.
   EXPECT_EQ(got.rfind("J2-0, FapId 0\n", 0), 0u);
   EXPECT_EQ(got.find("aborting"), std::string::npos);
}

}  // namespace

namespace {

// The sound forms of configuration the readers meet: an untagged
// sub-interface whose parent has no switching configuration, and a FAP that
// claims cores from 6 on.
TEST(InLifReaders, UntaggedWithoutParentSwitchConfigIsNotFound) {
   Lab lab;
   lab.port("Ethernet1", 1, {0, 1, 0}, 0);
   auto domains = Pindle::make<Hardware::Velk::VlanDomainStatus>();
   domains->vlanDomainIs({0, 1, 0}, {5, 5});
   lab.params.vlanDomainStatus = domains;
   auto subIntfs = Pindle::make<Interface::SubIntfConfigDir>();
   auto config = Pindle::make<Interface::SubIntfConfig>(IntfId("Ethernet1.600"));
   auto flex = Pindle::make<Omba::FlexEncap>();
   Omba::FlexEncapEntry entry;
   Omba::VlanTagEncap untagged;
   // 4096 is one past the largest 12-bit VLAN id, 4095. Set for both tags it makes the
   // sub-interface untagged, which the key below shows as innerOrOuter=no.
   untagged.outerVid = 4096;
   untagged.innerVid = 4096;
   entry.vlanTagEncapPairIs(untagged);
   flex->entryIs("e1", entry);
   config->flexEncapIs(flex);
   subIntfs->intfConfigIs(config);
   lab.params.subIntfConfigDir = subIntfs;
   velktest::ViewRun run(lab.params);
   velktest::TraceCapture trace;
   const InLifEntry e = readInLifEntry(run.entity(), {IntfId("Ethernet1.600"), 0, 0}, 0);
   EXPECT_FALSE(e.foundInIsem);
   // The VLAN domain is resolved before the parent's switching configuration is needed, so its
   // success stays in the result although the entry is not found.
   EXPECT_TRUE(e.vlanDomainResponse.success);
   EXPECT_TRUE(trace.has(
       "0 Failed to read inLif entry for Ethernet1.600, no switchIntfConfig for parent Ethernet1"))
       << ::testing::PrintToString(trace.lines());
   // With the parent's configuration the untagged key takes its native VLAN.
   lab.bridging->switchIntfConfigIs(IntfId("Ethernet1"), {33, 0});
   // Drops the first miss, so the prefix check can match the second read alone. The same entity
   // sees the parent's new configuration: native VLAN 33 becomes vid=33 in the key.
   trace.clear();
   readInLifEntry(run.entity(), {IntfId("Ethernet1.600"), 0, 0}, 0);
   EXPECT_TRUE(
       trace.hasPrefix("0 Failed to read inLif entry for Ethernet1.600, isem shadow "
                       "doesn't contain ISemKeyInAc(vlanDomain=5, vid=33, innerVid=0, "
                       "innerOrOuter=no)"))
       << ::testing::PrintToString(trace.lines());
}

TEST(LifShadowCommand, CoresFromSixAreTracedAndPassedOver) {
   Lab lab;
   // Nine claimed cores are 0 to 8. The request sits on TCAM 5, core 5 of FAP 0, the last one the
   // command accepts: it must be printed while core 6 is traced, and the command still ends with
   // done.
   lab.status->coreCountIs(0, 9);
   lab.requests("a", {{IntfId("Ethernet1"), 5, ft(24)}});
   velktest::ViewRun run(lab.params);
   velktest::TraceCapture trace;
   const auto r =
       run.call("showLabelSharingLifShadow", std::uint8_t{0}, std::uint8_t{1}, maskOf({}));
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_NE(r.output.find("J2-0, FapId 0, Core 5\n"), std::string::npos) << r.output;
   EXPECT_TRUE(trace.has("0 showLabelSharingLifShadowText: FapId 0 core 6 out of range"));
}

}  // namespace
