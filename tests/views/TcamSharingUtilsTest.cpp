// The VLAN domain and dot1q tags of a label-sharing request's interface: each
// resolution rule, the rules that answer instead of stopping, their traces and
// ring-buffer records.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RapidTrace/TraceHandle.h"
#include "VelkTunnel/TcamSharingUtils/TcamSharingUtils.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::PortMap;
using Zonet::IntfId;

// A small system: ports with their port maps, cores and VLAN domains.
struct Lab {
   Hardware::Velk::Status::Ptr status = Pindle::make<Hardware::Velk::Status>();
   Hardware::Velk::VlanDomainStatus::Ptr domains = Pindle::make<Hardware::Velk::VlanDomainStatus>();
   Interface::EthLagIntfStatusDir::Ptr lags = Pindle::make<Interface::EthLagIntfStatusDir>();
   Interface::SubIntfConfigDir::Ptr subIntfs = Pindle::make<Interface::SubIntfConfigDir>();
   IntfVlanId::Table::Ptr internalVlans = Pindle::make<IntfVlanId::Table>();
   // Each portIs call takes the next number, so every interface added to a lab gets a system port
   // of its own.
   std::uint16_t nextPort = 1;

   explicit Lab(Hardware::Velk::FapType fapType) {
      status->fapTypeIs(fapType);
      // FAPs 0 and 1 both get the system's chip type here; a test that wants a mixed system has to
      // add a further FAP itself.
      for (Hardware::Velk::FapId f : {0, 1}) {
         status->fapIs(f, "Fap" + std::to_string(f));
         status->fapTypeIs(f, fapType);
      }
   }
   // The port's domains, none when nullopt; egress equal to ingress unless given.
   void portIs(const char* intf, PortMap map, std::optional<std::uint16_t> domain,
               std::optional<std::uint16_t> egress = std::nullopt) {
      const IntfId id(intf);
      const std::uint16_t port = nextPort++;
      // The port is entered in both directions: interface to system port to port map, and port map
      // back to interface. A name that never came through here, such as Ethernet9, has no system
      // port at all.
      status->systemPhyPortIs(id, port);
      status->portMapIs(port, map);
      status->coreMapIs(port, {map.localCoreId});
      status->portMapIntfIs(map, id);
      // No domain means no entry, which differs from an entry of 0. Given 4 alone the entry holds
      // ingress 4 and egress 4; given 4 and 5 it holds a mismatched pair.
      if (domain) domains->vlanDomainIs(map, {*domain, egress.value_or(*domain)});
   }
   void subIntfIs(const char* intf, std::uint16_t outer, std::uint16_t inner = 0) {
      auto c = Pindle::make<Interface::SubIntfConfig>(IntfId(intf));
      c->dot1qEncapIs({outer, inner});
      subIntfs->intfConfigIs(c);
   }
   // An empty list still files a status, so Port-Channel2 has a status without members while
   // Port-Channel9 has no status. The lookup must fail in both situations.
   void lagIs(const char* lag, std::initializer_list<const char*> members) {
      auto s = Pindle::make<Interface::EthLagIntfStatus>(IntfId(lag));
      for (const char* m : members) s->memberIs(IntfId(m));
      lags->intfStatusIs(IntfId(lag), s);
   }

   // The default core 6 matches no port of JerichoLab, whose ports sit on cores 0 and 1, yet a
   // port-channel still resolves to its first member on the FAP. Pass 0 or 1 to make the core
   // count.
   TcamSharingVlanDomainResponse domain(const char* intf, Hardware::Velk::FapId fap = 0,
                                        std::uint16_t l3Flood = 0, std::uint16_t core = 6) const {
      return getVlanDomain(lags, status, domains, {IntfId(intf), fap, l3Flood}, internalVlans,
                           core);
   }
   TcamSharingDot1qEncapResponse dot1q(const char* intf, std::uint16_t l3Flood = 0) const {
      return getDot1qEncap(subIntfs, internalVlans, {IntfId(intf), 0, l3Flood});
   }
};

PortMap pm(Hardware::Velk::FapId fap, std::uint32_t fapPort, std::uint16_t core = 0) {
   return {fap, fapPort, core};
}

// The flag tells failure from an answer of domain 0: {0, true} is what a switched port gets on
// Jericho, so tests compare the whole response and not just the number.
constexpr TcamSharingVlanDomainResponse failed{0, false};

// One port per resolution rule. Ethernet1 carries the sub-interfaces, Ethernet2 has a domain of 0,
// Ethernet3 is on core 1 and Ethernet4 on FAP 1. Changing a domain or a core here shifts the
// expected values of several tests.
struct JerichoLab : Lab {
   JerichoLab() : Lab(Hardware::Velk::fapTypeJericho) {
      portIs("Ethernet1", pm(0, 1), 5);
      portIs("Ethernet2", pm(0, 2), 0);
      portIs("Ethernet3", pm(0, 3, 1), 7);
      portIs("Ethernet4", pm(1, 1), 9);
      // A port map on the null FAP with a port and core of its own.
      portIs("Ethernet5", {Hardware::Velk::fapIdNull, 1, 0}, 11);
      subIntfIs("Ethernet1.100", 100, 200);
      subIntfIs("Ethernet1.7", 0, 0);
      // An internal VLAN is what makes a port routed in these tests. Ethernet3 has one and answers
      // with its domain 7; Ethernet4 has none and answers 0 on Jericho, although 9 is configured
      // for it.
      internalVlans->internalVlanIdIs(IntfId("Ethernet3"), Bridging::VlanIdOrNone(1003u));
      internalVlans->internalVlanIdIs(IntfId("Ethernet2"), Bridging::VlanIdOrNone(1002u));
      // The members differ in FAP and core so that one group yields three answers: Ethernet1 gives
      // 5 on FAP 0, Ethernet3 gives 7 when core 1 is asked for, and Ethernet4 gives 9 on FAP 1.
      lagIs("Port-Channel1", {"Ethernet4", "Ethernet1", "Ethernet3"});
      lagIs("Port-Channel2", {});
      // Makes the plain name Port-Channel1 a routed interface, so that it reaches the member
      // search without a sub-interface suffix.
      internalVlans->internalVlanIdIs(IntfId("Port-Channel1"), Bridging::VlanIdOrNone(1001u));
   }
};

struct DomainCase {
   const char* name;
   const char* intf;
   Hardware::Velk::FapId fap;
   std::uint16_t core;
   TcamSharingVlanDomainResponse want;
};

TEST(GetVlanDomain, OnJericho) {
   const JerichoLab lab;
   // Rows that expect {0, true} and rows that expect failed both carry the number 0. The first
   // kind is a rule that answers 0, the second a lookup that found no usable domain.
   const DomainCase cases[] = {
       {"sub-interface: its port's domain", "Ethernet1.100", 0, 6, {5, true}},
       {"missing sub-interface: still its port's domain", "Ethernet1.55", 0, 6, {5, true}},
       {"routed port", "Ethernet3", 0, 6, {7, true}},
       {"routed port whose domain is 0", "Ethernet2", 0, 6, failed},
       {"switched port: domain 0 off Jericho2", "Ethernet4", 0, 6, {0, true}},
       {"SVI: domain 0 off Jericho2", "Vlan10", 0, 6, {0, true}},
       {"L3-flood pseudo-interface", "L3Flood1", 0, 6, {27, true}},
       {"port-channel sub-interface, any core: first member on the FAP",
        "Port-Channel1.5",
        0,
        6,
        {5, true}},
       {"routed port-channel on core 1: the core-0 member is passed over",
        "Port-Channel1",
        0,
        1,
        {7, true}},
       {"port-channel on FAP 1", "Port-Channel1", 1, 6, {9, true}},
       {"port-channel without members on the FAP", "Port-Channel1", 3, 6, failed},
       {"port-channel without members", "Port-Channel2.4", 0, 6, failed},
       {"port-channel without a status", "Port-Channel9.4", 0, 6, failed},
       {"a port map on the null FAP is not found", "Ethernet5.4", 0, 6, failed},
       {"port without a system port", "Ethernet9.4", 0, 6, failed},
   };
   for (const DomainCase& c : cases)
      EXPECT_EQ(lab.domain(c.intf, c.fap, 0, c.core), c.want) << c.name;
}

// The port's own domain decides only whether there is an answer, not which one: with domain 8 the
// result is 27, not 8, and with domain 0 it is unsuccessful. L3Flood1 in the table above has
// neither port nor internal VLAN and gets 27 directly.
TEST(GetVlanDomain, AnL3FloodRoutedPortNeedsItsPortsDomain) {
   JerichoLab lab;
   lab.portIs("L3Flood3", pm(0, 9), 8);
   lab.portIs("L3Flood4", pm(0, 10), 0);
   lab.internalVlans->internalVlanIdIs(IntfId("L3Flood3"), Bridging::VlanIdOrNone(5u));
   lab.internalVlans->internalVlanIdIs(IntfId("L3Flood4"), Bridging::VlanIdOrNone(6u));
   EXPECT_EQ(lab.domain("L3Flood3"), (TcamSharingVlanDomainResponse{27, true}));
   EXPECT_EQ(lab.domain("L3Flood4"), failed);
}

TEST(GetVlanDomain, Jericho2SpecialPortsByFapPortAndCore) {
   Lab lab(Hardware::Velk::fapTypeJericho2);
   struct Special {
      std::uint32_t fapPort;
      std::uint16_t core;
      std::uint16_t domain;
   };
   // The first three rows follow 307 plus the FAP port: 0 gives 307, 20 gives 327 and 159 gives
   // 466. The other rows have fixed domains that follow no such sum, so each is listed by itself.
   const Special specials[] = {{0, 0, 307},  {20, 0, 327}, {159, 0, 466}, {240, 0, 10},
                               {232, 0, 11}, {233, 1, 12}, {238, 6, 17},  {218, 0, 13},
                               {219, 1, 14}, {165, 0, 15}, {166, 0, 16},  {168, 0, 18},
                               {230, 0, 22}, {255, 0, 26}, {160, 0, 20},  {162, 0, 21},
                               {170, 0, 24}, {171, 0, 25}, {178, 0, 23}};
   std::vector<std::string> names;
   for (const Special& s : specials) {
      names.push_back("Ethernet" + std::to_string(names.size() + 1));
      // No domain is configured, so the expected number can come only from the FAP port and core,
      // not from the domain table.
      lab.portIs(names.back().c_str(), pm(0, s.fapPort, s.core), std::nullopt);
   }
   // Lookups start once all ports are registered, so each has to find its own port among the rest.
   // Both arrays share the index: names[i] was registered from specials[i].
   for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(lab.domain(names[i].c_str()),
                (TcamSharingVlanDomainResponse{specials[i].domain, true}))
          << "FAP port " << specials[i].fapPort << " core " << specials[i].core;
   }
}

// What the chip-family rule would stop the process on gives the unsuccessful
// response, traced at level 0 and recorded.
TEST(GetVlanDomain, Jericho2StatusFaultsAnswerUnsuccessfully) {
   Lab lab(Hardware::Velk::fapTypeJericho2);
   // FAP 2 is a Jericho chip in a Jericho2 system. Ethernet4 sits on it, and its request still
   // names FAP 0, so the failing type check must have used the FAP of the port map and not the one
   // of the request.
   lab.status->fapIs(2, "Fap2");
   lab.status->fapTypeIs(2, Hardware::Velk::fapTypeJericho);
   // The revision has no part in the expected answers; it shows up as "fapRev: 3" in the trace of
   // the unhandled port.
   lab.status->fapRevisionIs(0, 3);
   lab.portIs("Ethernet1", pm(0, 5), 4);
   // Ingress 4 and egress 5 disagree, which makes the answer unsuccessful instead of picking one
   // of them.
   lab.portIs("Ethernet2", pm(0, 6), 4, 5);
   // FAP port 200 has neither a configured domain nor a special one, so no rule is left to answer
   // for it.
   lab.portIs("Ethernet3", pm(0, 200), std::nullopt);
   lab.portIs("Ethernet4", pm(2, 1), 3);
   velktest::TraceCapture trace("TcamSharingUtils/0");
   EXPECT_EQ(lab.domain("Ethernet1"), (TcamSharingVlanDomainResponse{4, true}));
   EXPECT_EQ(lab.domain("Ethernet2"), failed);
   EXPECT_EQ(lab.domain("Ethernet3"), failed);
   EXPECT_EQ(lab.domain("Ethernet4"), failed);
   // On Jericho an SVI answers domain 0; on Jericho2 it goes through the port map lookup, which
   // finds nothing.
   EXPECT_EQ(lab.domain("Vlan20"), failed) << "no port map";
   // Five lookups leave four lines in call order, because the successful one for Ethernet1 traces
   // nothing at level 0.
   EXPECT_EQ(trace.lines(),
             (std::vector<std::string>{
                 "0 jericho2IngressVlanDomain: ingress/egress vlanDomain need to be in sync, check "
                 "VelkTunnel: Ethernet2",
                 "0 jericho2IngressVlanDomain: Unhandled Ethernet3 fapPortId: 200 fapRev: 3",
                 "0 jericho2IngressVlanDomain: check failed: fapType != "
                 "Hardware::Velk::fapTypeJericho() for: Ethernet4",
                 "0 jericho2IngressVlanDomain: portMap not found for: Vlan20"}));
}

TEST(GetVlanDomain, TracesThePortChannelSteps) {
   const JerichoLab lab;
   velktest::TraceCapture trace("TcamSharingUtils/0-15");
   // The answer is covered by the table test, so only the trace matters here. The last line names
   // Port-Channel2, showing that the sub-interface was reduced to its parent before the member
   // search.
   lab.domain("Port-Channel2.4");
   EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                "7 getVlanDomain: port-channel subintf: Port-Channel2.4",
                                "7 getVlanDomain: memberId size: 0",
                                "0 getVlanDomain: portChan Port-Channel2 has no members. "}));
}

// The lookup a view makes for its requests in a row: getVlanDomain's answer
// for each, a port's kept over its sub-interfaces, and getVlanDomain's trace
// whenever the trace is on.
TEST(VlanDomainLookup, AnswersAndTracesAsGetVlanDomain) {
   // Ethernet1.9 is the one sub-interface with an internal VLAN of its own. It is asked for after
   // two siblings, when an answer for Ethernet1 may already be kept.
   JerichoLab lab;
   lab.internalVlans->internalVlanIdIs(IntfId("Ethernet1.9"), Bridging::VlanIdOrNone(1009u));
   // The order matters. Neighbours under one port allow reuse, for a good answer (Ethernet1) as
   // well as a failed one (Ethernet5, Ethernet9), and Ethernet1 returns after other ports, so a
   // stale answer would show.
   const char* requests[] = {"Ethernet1.100", "Ethernet1.55", "Ethernet1.9", "Ethernet5.4",
                             "Ethernet5.5",   "Ethernet1.7",  "Ethernet4.1", "Port-Channel1.5",
                             "Ethernet4.2",   "Ethernet9.4",  "Ethernet9.5", "Ethernet3",
                             "Ethernet1.100"};
   // A kept answer could skip trace lines that a full resolution writes, so the comparison runs
   // once with level 0 alone and once with all levels on.
   for (const char* config : {"TcamSharingUtils/0", "TcamSharingUtils/0-15"}) {
      std::vector<std::string> want;
      std::vector<std::string> got;
      {
         // The block closes this capture before the next one opens, so each list holds the lines
         // of its own run.
         velktest::TraceCapture trace(config);
         for (const char* r : requests) {
            const auto d = lab.domain(r, 0, 0, 0);
            want.push_back(std::string(r) + " " + d.stringValue());
         }
         want.insert(want.end(), trace.lines().begin(), trace.lines().end());
      }
      {
         velktest::TraceCapture trace(config);
         // A single lookup serves the whole list, since a fresh one per request would have nothing
         // to reuse. The last argument is core 0, the same core the direct calls above pass.
         VlanDomainLookup lookup(lab.lags, lab.status, lab.domains, lab.internalVlans, 0);
         for (const char* r : requests) {
            const auto d = lookup({IntfId(r), 0, 0});
            got.push_back(std::string(r) + " " + d.stringValue());
         }
         got.insert(got.end(), trace.lines().begin(), trace.lines().end());
      }
      EXPECT_EQ(got, want) << config;
   }
   // Without status every answer is unsuccessful, as getVlanDomain's.
   VlanDomainLookup none;
   // The same request answers domain 5 in the lab, so the failure comes from the
   // default-constructed lookup having no tables.
   EXPECT_EQ(none({IntfId("Ethernet1.100"), 0, 0}), failed);
}

TEST(GetDot1qEncap, ByInterfaceKind) {
   const JerichoLab lab;
   struct Case {
      const char* name;
      const char* intf;
      std::uint16_t l3FloodVlan;
      TcamSharingDot1qEncapResponse want;
   };
   // The tag's source depends on the kind: an SVI takes it from its name (Vlan10 gives 10), L3
   // flood from the request (L3Flood1 with 20 gives 20, not 1), and a routed port from its
   // internal VLAN. An outer tag of 0 makes the answer unsuccessful.
   const Case cases[] = {
       {"sub-interface: its tags", "Ethernet1.100", 0, {100, 200, true}},
       {"missing sub-interface", "Ethernet1.55", 0, {0, 0, false}},
       {"sub-interface without tags", "Ethernet1.7", 0, {0, 0, false}},
       {"SVI: its VLAN", "Vlan10", 0, {10, 0, true}},
       {"L3 flood: its VLAN", "L3Flood1", 20, {20, 0, true}},
       {"L3 flood with VLAN 0: no stop", "L3Flood1", 0, {0, 0, false}},
       {"routed port: its internal VLAN", "Ethernet3", 0, {1003, 0, true}},
       {"switched port", "Ethernet4", 0, {0, 0, false}},
   };
   for (const Case& c : cases) EXPECT_EQ(lab.dot1q(c.intf, c.l3FloodVlan), c.want) << c.name;
}

TEST(GetDot1qEncap, TracesASubInterface) {
   const JerichoLab lab;
   velktest::TraceCapture trace("TcamSharingUtils/0-15");
   lab.dot1q("Ethernet1.100");
   // No flood VLAN is passed, so it defaults to 0 and fails the check, adding the level 0 line
   // after the four level 7 lines of the sub-interface.
   lab.dot1q("L3Flood2");
   EXPECT_EQ(
       trace.lines(),
       (std::vector<std::string>{
           "7 getDot1qEncap: normalizing subintf: Ethernet1.100",
           "7 getDot1qEncap: parentIntf: Ethernet1",
           "7 getDot1qEncap: after: SubIntfConfig(intfId=Ethernet1.100, dot1qEncap=<100,200>)",
           "7 getDot1qEncap: final subintf dot1qEncap: <100,200>",
           "0 getDot1qEncap: check failed: l3FloodPortVlanId.value() for: L3Flood2"}));
}

TEST(PhyIntfVlanDomain, AnEthernetPortsIngressDomain) {
   const JerichoLab lab;
   velktest::TraceCapture trace("TcamSharingUtils/0");
   // getVlanDomain turns the same port's domain of 0 into a failure, so the two functions can't be
   // swapped for one another.
   EXPECT_EQ(phyIntfVlanDomain(lab.status, lab.domains, IntfId("Ethernet2")),
             (TcamSharingVlanDomainResponse{0, true}))
       << "a domain of 0 is an answer here";
   // Domain 11 is configured for Ethernet5, but its port map names the null FAP and therefore
   // counts as not found.
   EXPECT_EQ(phyIntfVlanDomain(lab.status, lab.domains, IntfId("Ethernet5")), failed);
   EXPECT_EQ(phyIntfVlanDomain(lab.status, lab.domains, IntfId("Port-Channel1")), failed)
       << "no stop for a port-channel";
   EXPECT_EQ(phyIntfVlanDomain(nullptr, nullptr, IntfId("Ethernet1")), failed);
   // Four calls were made and one of them succeeded, which leaves one line for each failure.
   EXPECT_EQ(trace.lines().size(), 3u);
   EXPECT_TRUE(
       trace.has("0 phyIntfVlanDomain: check failed: Zonet::EthIntfId::isEthIntfId( "
                 "phyIntfId ) for: Port-Channel1"));
}

TEST(TcamSharingRecords, WrittenOnlyWithATraceFile) {
   const JerichoLab lab;
   RapidTrace::TraceHandle& rt = RapidTrace::TraceHandle::defaultHandle();
   // This call runs before a trace file is installed and must leave no record. The final list
   // holds the Ethernet1.55 records once, from the second call.
   lab.dot1q("Ethernet1.55");
   EXPECT_EQ(rt.mtTraceFile(), nullptr);
   rt.mtTraceFileIs(std::make_unique<RapidTrace::TraceFile>());
   lab.dot1q("Ethernet1.55");
   lab.domain("Ethernet2");
   // Copied out because the handle owns the file, and the records go with it when the file is
   // dropped.
   const std::vector<RapidTrace::Record> records(rt.mtTraceFile()->records().begin(),
                                                 rt.mtTraceFile()->records().end());
   // The default handle is shared by the whole process, so the file is removed before the check to
   // keep later tests from writing into it.
   rt.mtTraceFileIs(nullptr);
   EXPECT_EQ(records, (std::vector<RapidTrace::Record>{
                          {"getDot1qEncap: normalizing subintf: ", {"Et1.55"}},
                          {"getDot1qEncap: parentIntf: ", {"Et1"}},
                          {"getDot1qEncap: subinterface does not exist: ", {"Et1.55"}},
                          {"getVlanDomain: vlanDomain not found for subintf:", {"Et2"}}}));
}

}  // namespace
