// The EVPN-MPLS encapsulation view: entries of one VLAN on one interface,
// row expansion, the gathering over ports, sub-interfaces and port-channels,
// both formats, the empty forms and the interrupt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Evpn/EvpnStatus.h"
#include "Pindle/Exceptions.h"
#include "VelkTunnel/l2_views/EvpnMplsEncapRows.h"
#include "porlet/SigIntException.h"
#include "support/SubIntfLab.h"
#include "support/TraceCapture.h"
#include "support/ViewRun.h"

namespace {

namespace H = Hardware;
using H::VelkTunnel::EvpnMplsEncapEntry;
namespace kt = H::VelkTunnel::semKeyType;

// Format codes handed to the view as a one-byte argument. Any test that wants the unsupported case
// passes 3 instead.
constexpr std::uint8_t text = 1, json = 2;

// Printed once, ahead of the first FAP block, and left out when there are no rows at all
// (EmptyForms expects an empty text). It ends in a blank line, so the first FAP name starts right
// at offset legend.size().
const std::string legend =
    "For a port-channel, the numbers in the parentheses separated by a colon\n"
    "represent the count of active members and configured members on the FAP\n"
    "respectively. '*' at the beginning of the line indicates the\n"
    "port-channel has inactive members.\n\n";
// Repeated under the name of each FAP. The trailing space belongs to the exact comparison.
const std::string header =
    "VLAN    Intf            VlanDomain      LifBank   LifIndex  VlanTag   TunnelId   EsiLabel \n";

// A switch with EVPN VLANs on its ports: the sub-interface lab's ports and
// configuration, the EVPN status and the two ESEM tables the view reads.
struct EvpnLab {
   velktest::SubIntfLab lab;
   // The view's parameters share this handle with the lab, so VLANs added or deleted after
   // construction still reach the view.
   Evpn::EvpnStatus::Ptr evpn = Pindle::make<Evpn::EvpnStatus>();

   explicit EvpnLab(H::Velk::FapType type = H::Velk::fapTypeJericho) : lab(type) {
      lab.sw.params.evpnStatus = evpn;
      // Both ESEM tables exist from the start, even while empty. That keeps an empty table
      // distinct from an absent one, which Jericho2WithoutTheCvidTableKeepsItsRows sets up by
      // replacing the whole SEM.
      lab.sem.tableIs(kt::esemCvidVdFodo);
      lab.sem.tableIs(kt::esemGlobInLifVd);
   }

   // Makes v an EVPN VLAN and gives it its interfaces. The view needs both halves: the dot1q
   // mapping marks the VLAN, and the VlanConfig lists the members. EmptyForms deletes just the
   // mapping and gets no rows, although the config is still there.
   void vlan(std::uint16_t v, const std::vector<std::string>& intfs) {
      evpn->vlanToDot1qIs(Bridging::VlanId(v), Bridging::VlanIdOrNone(v));
      auto config = Pindle::make<Bridging::VlanConfig>(Bridging::VlanId(v));
      for (const auto& i : intfs) config->intfIs(Zonet::IntfId(i));
      lab.bridging->vlanConfigIs(config);
   }
   // The outer tag becomes the VLAN that keys the ISEM lookup for this interface. A second call
   // with the same name gives the interface a new tag, which the range test relies on.
   void subIntf(const std::string& name, std::uint16_t outerTag) {
      auto c = Pindle::make<Interface::SubIntfConfig>(Zonet::IntfId(name));
      c->dot1qEncapIs({outerTag, 0});
      lab.configs->intfConfigIs(c);
   }
   // An attachment circuit: the ISEM entry of (vd, vid) on the FAP and its
   // type-4 in-LIF, with the Jericho fields or the Jericho2 global in-LIF.
   void ac(H::Velk::FapId fap, std::uint16_t vd, std::uint16_t vid, std::uint32_t lif,
           std::uint16_t tag, std::uint8_t tunnel, std::uint32_t label,
           std::uint32_t globInLif = 0) {
      // The ISEM entry is written per FAP, but the in-LIF below is addressed by its number alone,
      // so circuits on different FAPs need different LIF numbers to stay apart.
      lab.isemEntry(fap, vd, vid, lif);
      // Packs the fields into 64-bit words: the tag from bit 48 of the first, the global in-LIF
      // from bit 41 of the second, and the tunnel above a 20-bit label in the third. Tunnel 0x85
      // with label 5000 (0x1388) gives 0x8501388. A label of 2^20 or more would run into the
      // tunnel.
      lab.lifEntry(lif, 4,
                   {std::uint64_t{tag} << 48, std::uint64_t{globInLif} << 41,
                    std::uint64_t{tunnel} << 20 | label, 0, 0});
   }
   // Sets the tag of a VLAN on one FAP only; the VLAN sits from bit 12 of the key, so VLAN 100
   // becomes 0x64000. Ports on another FAP read tag 0.
   void cvid(H::Velk::FapId fap, std::uint32_t vlan, std::uint32_t tag) {
      lab.sem.entryIs(kt::esemCvidVdFodo, {vlan << 12, 1, 0, 0}, TolmAccel::FapId(fap),
                      {2, 0, tag});
   }
   // The key holds the global in-LIF in its low 16 bits and the tunnel number above them; the
   // label starts at bit 4 of the payload. In-LIF 9, tunnel 0x101 and label 500 give key
   // 0x01010009 and payload 0x1f45. The pair is part of the key, so one in-LIF can have several
   // tunnels, each with its own entry.
   void dualHome(std::uint32_t globInLif, std::uint32_t tunnel, std::uint32_t label) {
      lab.sem.allFapsEntryIs(kt::esemGlobInLifVd, {globInLif | tunnel << 16, 0, 0, 0},
                             {label << 4 | 5, 0, 0});
   }

   // Builds the chunk from the lab as it stands now, so tables have to be filled before this call.
   // EmptyForms goes on using the returned run after its lab has gone out of scope.
   std::unique_ptr<velktest::ViewRun> run() {
      lab.sw.chunkIs(lab.chunk());
      auto r = std::make_unique<velktest::ViewRun>(lab.sw.params);
      EXPECT_TRUE(r->entity().doInit());
      return r;
   }
};

// Ports Ethernet1 and Ethernet2 on FAP 0 (VLAN domains 1 and 2), Ethernet3
// and Ethernet4 on FAP 1 (3 and 4), Ethernet5 on FAP 0 (5).
void portsIs(EvpnLab& l) {
   // The first number in the braces is the FAP and the last argument is the VLAN domain. Domains
   // differ between ports, so an ISEM entry written for one port cannot match another.
   l.lab.port("Ethernet1", 1, {0, 1, 0}, 1);
   l.lab.port("Ethernet2", 2, {0, 2, 0}, 2);
   l.lab.port("Ethernet3", 3, {1, 1, 0}, 3);
   l.lab.port("Ethernet4", 4, {1, 2, 0}, 4);
   l.lab.port("Ethernet5", 5, {0, 5, 0}, 5);
}

// Arguments travel as addresses, so the locals must have the types and the order that the called
// method expects. A subVlan of 0 means a plain port, looked up by the VLAN itself; any other value
// takes its place as the lookup key.
EvpnMplsEncapEntry entryOf(velktest::ViewRun& run, std::uint16_t vlan, const std::string& intf,
                           std::uint16_t subVlan, const std::string& shortName) {
   Bridging::VlanId v(vlan);
   Zonet::IntfId i(intf);
   Bridging::VlanIdOrNone s(subVlan);
   Pindle::String n = shortName;
   return velktest::callValue<EvpnMplsEncapEntry>(run.entity(), 198, {&v, &i, &s, &n});
}

TEST(EvpnMplsEncap, OneEntryThroughTheDispatcher) {
   EvpnLab l;
   portsIs(l);
   // Tunnel 0x85 is a set of tunnels, yet a single entry carries it unchanged; splitting it is the
   // work of evpnMplsEncapRows.
   l.ac(0, 1, 100, 300, 0x123, 0x85, 5000);
   l.ac(0, 1, 7, 301, 7, 0, 0);  // the sub-interface's own VLAN keys the lookup
   l.lab.isemEntry(0, 2, 100, 302);
   l.lab.lifEntry(302, 3, {});  // not an attachment-circuit in-LIF
   auto run = l.run();
   const velktest::TraceCapture trace;

   EXPECT_EQ(entryOf(*run, 100, "Ethernet1", 0, "Et1"),
             (EvpnMplsEncapEntry{100, "Et1", 1, 2, 300, 0x123, 0x85, 5000, 0}));
   // The lookup uses VLAN 7 and so finds LIF 301 rather than 300, while the entry still reports
   // VLAN 100.
   EXPECT_EQ(entryOf(*run, 100, "Ethernet1.7", 7, "Et1.7"),
             (EvpnMplsEncapEntry{100, "Et1.7", 1, 2, 301, 7, 0, 0, 0}));
   // A failed lookup gives the default entry instead of a partly filled one, and the trace tells
   // the causes apart: no ISEM entry for VLAN 200, and an ISEM entry leading to a LIF of type 3
   // for Ethernet2.
   EXPECT_EQ(entryOf(*run, 200, "Ethernet1", 0, "Et1"), EvpnMplsEncapEntry());
   EXPECT_TRUE(trace.has("0 evpnMplsEncapEntryForIntf no isem entry for ( 200, Ethernet1 )"));
   EXPECT_EQ(entryOf(*run, 100, "Ethernet2", 0, "Et2"), EvpnMplsEncapEntry());
   EXPECT_TRUE(
       trace.has("0 evpnMplsEncapEntryForIntf not a valid lif entry for ( 100, Ethernet2 )"));
   EXPECT_EQ(entryOf(*run, 100, "Ethernet9", 0, "Et9"), EvpnMplsEncapEntry());  // no port
}

TEST(EvpnMplsEncap, Jericho2EntriesTakeTheTagFromTheEsem) {
   EvpnLab l(H::Velk::fapTypeJericho2);
   portsIs(l);
   l.ac(0, 1, 100, 300, 0x999, 0x85, 5000, 0x4321);  // only the global in-LIF is read
   l.cvid(0, 100, 0xabc);
   auto run = l.run();
   const velktest::TraceCapture trace;
   // Bank, index, tunnel and label stay 0 although the LIF entry holds values for them. The tag
   // 0xabc comes from the ESEM, not the 0x999 in the LIF, so the two sources cannot be confused.
   EXPECT_EQ(entryOf(*run, 100, "Ethernet1", 0, "Et1"),
             (EvpnMplsEncapEntry{100, "Et1", 1, 0, 0, 0xabc, 0, 0, 0x4321}));
   // No ISEM entry: still the ESEM's entry, silently; on FAP 1 its default payload.
   EXPECT_EQ(entryOf(*run, 100, "Ethernet2", 0, "Et2"),
             (EvpnMplsEncapEntry{100, "Et2", 2, 0, 0, 0xabc, 0, 0, 0}));
   EXPECT_EQ(entryOf(*run, 100, "Ethernet3", 0, "Et3"),
             (EvpnMplsEncapEntry{100, "Et3", 3, 0, 0, 0, 0, 0, 0}));
   // On Jericho2 a missing ISEM entry is an ordinary case, so unlike Jericho nothing is traced at
   // level 0.
   EXPECT_FALSE(trace.hasPrefix("0 "));
}

TEST(EvpnMplsEncap, RowsOfDualHomePairsAndTunnelSets) {
   // Label 77 occurs in no dual-home pair, so a row that shows it took its label from the entry
   // and not from the table.
   const EvpnMplsEncapEntry base{100, "Et1", 1, 2, 300, 5, 0, 77, 0};
   auto with = [&](std::uint8_t tunnel, std::uint32_t glob) {
      EvpnMplsEncapEntry e = base;
      e.hwTunnelId = tunnel;
      e.globInLif = glob;
      return e;
   };
   auto tunnelLabel = [&](std::uint8_t tunnel, std::uint32_t label, std::uint32_t glob) {
      EvpnMplsEncapEntry e = with(tunnel, glob);
      e.esiLabel = label;
      return e;
   };
   H::VelkTunnel::EvpnMplsDualHomeTable dualHome;
   // Listed out of order on purpose, with two labels for tunnel 1, to show that rows are ordered
   // by tunnel and then by label. 0x302 becomes tunnel 2 in its row, the low byte.
   dualHome[9] = {{{0, 0x302}, Zonet::MplsLabel(10)},
                  {{0, 1}, Zonet::MplsLabel(30)},
                  {{0, 1}, Zonet::MplsLabel(20)}};
   struct Case {
      const char* what;
      EvpnMplsEncapEntry entry;
      std::vector<EvpnMplsEncapEntry> rows;
   };
   // Bit 7 marks the tunnel field as a set in which bit n stands for tunnel n + 1: 0x85 has bits 0
   // and 2, so tunnels 1 and 3. Without bit 7 the field is the tunnel number itself. A marked but
   // empty set, 0x80, gives no row. When the global in-LIF is in the table, its pairs replace both
   // the set and the entry's label.
   const Case cases[] = {
       {"plain", with(3, 0), {with(3, 0)}},
       {"set 0x85", with(0x85, 0), {with(1, 0), with(3, 0)}},
       {"set bit alone", with(0x80, 0), {}},
       {"set 0xff",
        with(0xff, 0),
        {with(1, 0), with(2, 0), with(3, 0), with(4, 0), with(5, 0), with(6, 0), with(7, 0)}},
       {"dual-home pairs ascending, the number's low byte",
        with(0x85, 9),
        {tunnelLabel(1, 20, 9), tunnelLabel(1, 30, 9), tunnelLabel(2, 10, 9)}},
       {"global in-LIF not in the table: the set", with(0x82, 8), {with(2, 0)}},
   };
   // Starts out non-empty and is reused by each case, so the function has to replace the old
   // contents rather than append to them.
   std::vector<EvpnMplsEncapEntry> rows{base};
   for (const Case& c : cases) {
      H::VelkTunnel::evpnMplsEncapRows(c.entry, dualHome, rows);
      EXPECT_EQ(rows, c.rows) << c.what;
   }
}

TEST(EvpnMplsEncap, TheDualHomeTableReadsEveryEntryPresentOrNot) {
   EvpnLab l(H::Velk::fapTypeJericho2);
   // The table keeps the whole number 0x101; cutting it to the low byte happens later, when rows
   // are made.
   l.dualHome(9, 0x101, 500);
   l.dualHome(9, 2, 0);  // the default payload on every FAP: label 0
   // Held by FAPs 3 and 5: read on FAP 3, where its payload is the default.
   l.lab.sem.entryIs(kt::esemGlobInLifVd, {7 | 4u << 16, 0, 0, 0}, TolmAccel::FapId(5),
                     {600u << 4 | 5, 0, 0});
   // FAP 3 is the lower of the two holders and decides the result: label 0, not the 600 held by
   // FAP 5. The entry still appears in the table, since an entry with the default payload counts
   // too.
   l.lab.sem.entryIs(kt::esemGlobInLifVd, {7 | 4u << 16, 0, 0, 0}, TolmAccel::FapId(3), {});
   auto run = l.run();
   const auto table = H::VelkTunnel::evpnMplsDualHomeTable(run->entity().semShadow());
   const H::VelkTunnel::EvpnMplsDualHomeTable want = {
       {7, {{{0, 4}, Zonet::MplsLabel(0)}}},
       {9, {{{0, 2}, Zonet::MplsLabel(0)}, {{0, 0x101}, Zonet::MplsLabel(500)}}}};
   EXPECT_EQ(table, want);
}

// Jericho: a port, a sub-interface keyed by its own VLAN, a port-channel of
// three members on FAP 1 (two programmed) and one on FAP 0, a tunnel set.
EvpnLab jerichoLab() {
   EvpnLab l;
   portsIs(l);
   l.lab.port("Ethernet6", 6, {1, 6, 0}, 6);
   // Members on two FAPs split the port-channel into a row under each FAP, and the configured
   // count is per FAP: three on FAP 1, one on FAP 0.
   l.lab.portChannel("Port-Channel10", {"Ethernet3", "Ethernet4", "Ethernet6", "Ethernet5"});
   l.subIntf("Ethernet2.7", 7);
   // Vlan5 is not a port, sub-interface or port-channel of this lab, and it adds no row.
   l.vlan(100, {"Ethernet1", "Port-Channel10", "Ethernet2.7", "Vlan5"});
   l.vlan(200, {"Port-Channel10"});
   l.vlan(300, {"Ethernet1"});  // nothing programmed
   l.ac(0, 1, 100, 300, 100, 0x85, 5000);
   l.ac(0, 2, 7, 301, 7, 0, 0);
   // Ethernet6 gets no entry for VLAN 100, so two of three members are programmed there and the
   // row reads (2:3) with a star.
   l.ac(1, 3, 100, 302, 100, 1, 6000);
   l.ac(1, 4, 100, 303, 100, 1, 6000);
   l.ac(0, 5, 100, 304, 100, 2, 6000);
   // The LIF number follows the domain: 313, 314 and 316. All three members are programmed for
   // VLAN 200, hence (3:3) and no star.
   for (std::uint16_t vd : {3, 4, 6}) l.ac(1, vd, 200, 310 + vd, 200, 0, 0);
   return l;
}

TEST(EvpnMplsEncap, JerichoTextAndJson) {
   EvpnLab l = jerichoLab();
   auto run = l.run();
   // A port-channel has one row per FAP and VLAN, with the values of its last programmed member:
   // domain 4 and LIF 303 of Ethernet4 for VLAN 100, domain 6 and LIF 316 of Ethernet6 for VLAN
   // 200. Tunnel 0x85 of Ethernet1 fills two rows with the same label. A tunnel and label of 0
   // print as dashes.
   const std::string want = legend + "Fap0:\n" + header +
                            " 100    Et1             1               2         300       100       "
                            "1          5000     \n"
                            " 100    Et1             1               2         300       100       "
                            "3          5000     \n"
                            " 100    Et2.7           2               2         301       7         "
                            "-          -        \n"
                            " 100    Po10 (1:1)      5               2         304       100       "
                            "2          6000     \n"
                            "\n"
                            "Fap1:\n" +
                            header +
                            "*100    Po10 (2:3)      4               2         303       100       "
                            "1          6000     \n"
                            " 200    Po10 (3:3)      6               2         316       200       "
                            "-          -        \n"
                            "\n";
   EXPECT_EQ(run->call("evpnMplsEncap", text).output, want);

   const velktest::ViewResult r = run->call("evpnMplsEncap", json);
   EXPECT_EQ(r.code, Pindle::Res::done);
   // JSON uses the long interface names and leaves out tunnelId and esiLabel where the text has
   // dashes. The member counts appear for port-channels only, and each tunnel of a set is an
   // element of intfEntries.
   EXPECT_TRUE(velktest::compactJsonEq(r.output, R"({"faps":{
      "Fap0":{"vlans":{"100":{"interfaces":{
        "Ethernet1":{"intfEntries":[
          {"vlanDomain":1,"lifBank":2,"lifIndex":300,"vlanTag":100,"tunnelId":1,"esiLabel":5000},
          {"vlanDomain":1,"lifBank":2,"lifIndex":300,"vlanTag":100,"tunnelId":3,"esiLabel":5000}]},
        "Ethernet2.7":{"intfEntries":[{"vlanDomain":2,"lifBank":2,"lifIndex":301,"vlanTag":7}]},
        "Port-Channel10":{"intfEntries":[{"numProgrammedMembers":1,"numConfiguredMembers":1,
          "vlanDomain":5,"lifBank":2,"lifIndex":304,"vlanTag":100,"tunnelId":2,"esiLabel":6000}]}}}}},
      "Fap1":{"vlans":{
        "100":{"interfaces":{"Port-Channel10":{"intfEntries":[{"numProgrammedMembers":2,
          "numConfiguredMembers":3,"vlanDomain":4,"lifBank":2,"lifIndex":303,"vlanTag":100,
          "tunnelId":1,"esiLabel":6000}]}}},
        "200":{"interfaces":{"Port-Channel10":{"intfEntries":[{"numProgrammedMembers":3,
          "numConfiguredMembers":3,"vlanDomain":6,"lifBank":2,"lifIndex":316,"vlanTag":200}]}}}}}}})"));
}

TEST(EvpnMplsEncap, Jericho2RowsExpandTheDualHomePairs) {
   EvpnLab l(H::Velk::fapTypeJericho2);
   portsIs(l);
   l.lab.portChannel("Port-Channel10", {"Ethernet3", "Ethernet4"});
   l.vlan(100, {"Ethernet1", "Port-Channel10", "Ethernet2"});
   // Ethernet1 is the one port with an ISEM entry; global in-LIF 9 links it to the pairs below.
   l.ac(0, 1, 100, 300, 0, 0, 0, 9);
   l.cvid(0, 100, 100);
   l.dualHome(9, 3, 3000);
   l.dualHome(9, 1, 1000);
   // The row for 0x202 lands between tunnels 1 and 3, so the order follows the low byte 2 and not
   // the whole number 514. With label 0 the tunnel prints as a dash as well.
   l.dualHome(9, 0x202, 0);  // default payload: label 0, shown as no label
   auto run = l.run();
   // Domain, bank and index are dashes on Jericho2, even though the entry itself carries the
   // domain. Ethernet2 and the port-channel have no ISEM entry but keep their rows, and both
   // members count as programmed, giving (2:2). The CVID entry is on FAP 0 alone, so the
   // port-channel has no tag.
   const std::string want = legend + "Fap0:\n" + header +
                            " 100    Et1             -               -         -         100       "
                            "1          1000     \n"
                            " 100    Et1             -               -         -         100       "
                            "-          -        \n"
                            " 100    Et1             -               -         -         100       "
                            "3          3000     \n"
                            " 100    Et2             -               -         -         100       "
                            "-          -        \n"
                            "\n"
                            "Fap1:\n" +
                            header +
                            " 100    Po10 (2:2)      -               -         -         -         "
                            "-          -        \n"
                            "\n";
   EXPECT_EQ(run->call("evpnMplsEncap", text).output, want);
}

TEST(EvpnMplsEncap, Jericho2WithoutTheCvidTableKeepsItsRows) {
   EvpnLab l(H::Velk::fapTypeJericho2);
   // Drops the tables that the EvpnLab constructor registered, then brings back just the ISEM. The
   // missing CVID table costs the row its tag, not its place in the output.
   l.lab.sem = {};
   l.lab.sem.tableIs(kt::isemInAc);
   portsIs(l);
   l.vlan(100, {"Ethernet1"});
   auto run = l.run();
   EXPECT_EQ(run->call("evpnMplsEncap", text).output,
             legend + "Fap0:\n" + header +
                 " 100    Et1             -               -         -         -         -          "
                 "-        \n\n");
}

TEST(EvpnMplsEncap, InterfacesInIdOrderAndUnnamedFapsByNumber) {
   EvpnLab l;
   l.lab.port("Ethernet1/0", 1, {0, 1, 0}, 1);
   l.lab.port("Ethernet1", 2, {0, 2, 0}, 2);
   // Tag 1 on the parent Ethernet1, in domain 2, is what the ISEM entry (2, 1) below answers to.
   l.subIntf("Ethernet1.1", 1);
   // By name Ethernet1.1 comes first; by value Ethernet1/0.
   ASSERT_LT(Zonet::compareIntfName(Zonet::IntfId("Ethernet1.1"), Zonet::IntfId("Ethernet1/0")), 0);
   // These two assertions guard the test itself: the orders by name and by value must disagree for
   // this pair, or the output could not tell which one the view uses.
   ASSERT_LT(Zonet::IntfId("Ethernet1/0"), Zonet::IntfId("Ethernet1.1"));
   l.lab.port("Ethernet3", 3, {1, 1, 0}, 3);
   l.lab.sw.status->fapIs(0, "");
   l.lab.sw.status->fapIs(1, "");
   l.vlan(5, {"Ethernet1.1", "Ethernet1/0", "Ethernet3"});
   l.ac(0, 2, 1, 300, 5, 0, 0);
   l.ac(0, 1, 5, 301, 5, 0, 0);
   l.ac(1, 3, 5, 302, 5, 0, 0);
   auto run = l.run();
   const std::string out = run->call("evpnMplsEncap", text).output;
   EXPECT_LT(out.find("Et1/0 "), out.find("Et1.1 "));
   // The first thing after the legend is the FAP name, so an empty name leaves just the colon.
   EXPECT_EQ(out.substr(legend.size(), 2), ":\n");  // the text keeps the empty name
   const std::string j = run->call("evpnMplsEncap", json).output;
   // ordered_json keeps the keys in document order, so begin() below is the interface that was
   // written first. JSON falls back to the FAP number because two empty names would collide as
   // keys.
   const auto doc = nlohmann::ordered_json::parse(j);
   ASSERT_EQ(doc["faps"].size(), 2u) << j;
   EXPECT_TRUE(doc["faps"].contains("0") && doc["faps"].contains("1")) << j;
   EXPECT_EQ(doc["faps"]["0"]["vlans"]["5"]["interfaces"].begin().key(), "Ethernet1/0");
}

TEST(EvpnMplsEncap, EmptyForms) {
   struct Case {
      const char* what;
      std::function<std::unique_ptr<velktest::ViewRun>()> make;
   };
   const Case cases[] = {
       {"null handles", [] { return std::make_unique<velktest::ViewRun>(); }},
       {"no EVPN VLAN",
        [] {
           EvpnLab l = jerichoLab();
           // VLAN 300 stays mapped, but nothing is programmed for it, so it adds no rows either.
           l.evpn->vlanToDot1qDel(Bridging::VlanId(100));
           l.evpn->vlanToDot1qDel(Bridging::VlanId(200));
           return l.run();
        }},
       {"nothing programmed",
        [] {
           EvpnLab l;
           portsIs(l);
           // On Jericho a port without an ISEM entry is dropped. The same setup on an initialised
           // Jericho2 would keep its rows.
           l.vlan(100, {"Ethernet1", "Ethernet2"});
           return l.run();
        }},
       {"Jericho2 after a failed doInit",
        [] {
           // Jericho2 makes this case telling: after a successful doInit, Ethernet1 would have a
           // row even with nothing programmed.
           EvpnLab l(H::Velk::fapTypeJericho2);
           portsIs(l);
           l.vlan(100, {"Ethernet1"});
           auto r = std::make_unique<velktest::ViewRun>(l.lab.sw.params);  // no chunk
           EXPECT_FALSE(r->entity().doInit());
           return r;
        }},
   };
   for (const Case& c : cases) {
      // Nothing to show still counts as success. The text is wholly empty, without legend or
      // header, while JSON remains a valid document with an empty faps object.
      auto run = c.make();
      const velktest::ViewResult t = run->call("evpnMplsEncap", text);
      EXPECT_EQ(t.code, Pindle::Res::done) << c.what;
      EXPECT_EQ(t.output, "") << c.what;
      EXPECT_TRUE(
          velktest::compactJsonEq(run->call("evpnMplsEncap", json).output, R"({"faps":{}})"))
          << c.what;
   }
   // The entry of a failed doInit is the default one, also on Jericho2.
   EvpnLab l(H::Velk::fapTypeJericho2);
   portsIs(l);
   velktest::ViewRun run(l.lab.sw.params);
   // On an initialised Jericho2, a port without an ISEM entry still gets its VLAN, name and
   // domain; here even those stay at their defaults.
   EXPECT_EQ(entryOf(run, 100, "Ethernet1", 0, "Et1"), EvpnMplsEncapEntry());
}

TEST(EvpnMplsEncap, AFormatOtherThanTextOrJsonPrintsNothing) {
   EvpnLab l = jerichoLab();
   auto run = l.run();
   // The lab has rows to print, so the empty output comes from the format alone. The cast keeps
   // the argument at the one-byte type of the other formats.
   const velktest::ViewResult r = run->call("evpnMplsEncap", std::uint8_t{3});
   EXPECT_EQ(r.code, Pindle::Res::done);
   EXPECT_EQ(r.output, "");
}

TEST(EvpnMplsEncap, ASubInterfaceVlanAbove4094RaisesAndLeavesNoOutput) {
   EvpnLab l = jerichoLab();
   // The config accepts 4095; the exception comes when the command turns the tag into a
   // VlanIdOrNone.
   l.subIntf("Ethernet2.7", 4095);
   auto run = l.run();
   for (const std::uint8_t format : {text, json}) {
      try {
         run->call("evpnMplsEncap", format);
         ADD_FAILURE() << "no exception";
      } catch (const Pindle::RangeException& e) {
         EXPECT_STREQ(e.what(), "Bridging::VlanIdOrNone::value > 4094 not allowed");
      }
      // VLAN 100 also has Ethernet1, whose rows are valid, so empty contents show that nothing is
      // written before the failing interface has been handled.
      EXPECT_EQ(run->out().contents(), "") << "no half document";
   }
}

TEST(EvpnMplsEncap, TheInterruptEndsTheCommandWithAborting) {
   EvpnLab l = jerichoLab();
   auto run = l.run();
   for (const std::uint8_t format : {text, json}) {
      // Tracing has to be on for the sink to receive the line. Raising from the sink puts the
      // interrupt inside the running command instead of before it.
      Vorn::traceConfigIs("VelkTunnelCli/8");
      Vorn::traceSinkIs([](const Vorn::TraceHandle&, unsigned, std::string_view line) {
         if (line == "evpnMplsEncapInfo") porlet::interrupt::raise();
      });
      const velktest::ViewResult r = run->call("evpnMplsEncap", format);
      // Sink and trace settings are global. They are reset before the checks so that the next
      // format and later tests do not raise the interrupt again.
      Vorn::traceSinkIs(nullptr);
      Vorn::traceConfigIs("");
      EXPECT_EQ(r.code, Pindle::Res::done);
      EXPECT_TRUE(r.output.ends_with("aborting output interrupted by the user\n")) << r.output;
      EXPECT_EQ(r.output.find("Fap0"), std::string::npos) << r.output;
      // The command has to consume the interrupt; one left pending would also stop the run in the
      // next format.
      EXPECT_EQ(porlet::interrupt::pending, 0);
   }
}

}  // namespace
