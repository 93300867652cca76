// The sub-interface mapping view (field 167) through the dispatcher, on the
// small lab of support/SubIntfLab.h.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "porlet/SigIntException.h"
#include "support/SubIntfLab.h"
#include "support/ViewRun.h"

namespace {

using Hardware::Velk::PortMap;
using velktest::SubIntfLab;
using velktest::SubIntfSpec;

// Runs the sub-interface mapping view in text and JSON and compares what it writes with rows built
// here. The Mapping fixture registers three ports on two FAPs; a test then adds configuration and
// programs table entries, and run() creates the entity on first use and returns the text written
// to the memfd. Configuration and table entries therefore go in before the first run(), or the
// entity is reset so that the next run() builds a new one. The last test goes without the fixture
// because its entity must lack the shadow chunk.
constexpr std::uint8_t text = 1, json = 2;

// The rule is as long as a row: ten columns of 23, 17, 3, 9, 10, 8, 6, 10, 9 and 10 characters
// make 105, and nine separating blanks bring it to 114.
const std::string l2l3Header =
    "            SubIntfName           FapPort Fap FapPortId VlanDomain LifIndex    VSI "
    "OutAcIndex  OutAcTag EveProfile\n" +
    std::string(114, '=') + "\n";

// The widths here must match the header's columns. Numbers and strings alike are right-justified,
// and a value wider than its column would push the rest of the row to the right.
std::string l2l3Row(const char* name, const char* port, int fap, int portId, int vd, int lif,
                    int vsi, int outAc, const char* tag, int eve) {
   char row[256];
   // A row whose values fit is 114 characters plus the newline, well inside the buffer, and
   // snprintf would cut a longer one rather than overrun it.
   std::snprintf(row, sizeof row, "%23s %17s %3d %9d %10d %8d %6d %10d %9s %10d\n", name, port, fap,
                 portId, vd, lif, vsi, outAc, tag, eve);
   return row;
}

// Runs the view through the dispatcher with the output on a memfd.
struct Mapping : ::testing::Test {
   SubIntfLab lab;
   velktest::MemfdOutput out;
   // Declared last, so it is released before the output and the lab it was created from.
   Hardware::VelkTunnel::CliHelper::Ptr e;

   void SetUp() override {
      lab.port("Ethernet1", 1, PortMap{0, 1, 0}, 1);
      lab.port("Ethernet2", 2, PortMap{0, 2, 0}, 2);
      lab.port("Ethernet3", 3, PortMap{1, 3, 0}, 3);
   }

   // The example row: Ethernet1.10 on Ethernet1, LIF 4660, VSI 10, out-AC 100, tag 10, profile 2.
   static SubIntfSpec example() {
      SubIntfSpec s;
      s.name = "Ethernet1.10";
      s.outerVid = 10;
      s.lif = 4660;
      s.lifVsi = 10;
      // The global number does not appear in a row. It is the key by which a FAP's GLEM leads to
      // the local one, 100 here, and that is what the OutAcIndex column shows.
      s.globalOutlif = 5000;
      s.localOutlif = 100;
      s.egressVid1 = 10;
      s.eve = 2;
      return s;
   }

   // The output is cleared first, so the returned text is that of this run alone, though the
   // entity and the descriptor are kept between runs. The variant and format are passed by
   // address, and the result pointer is null because the view writes to the descriptor.
   std::string run(std::uint8_t variant, std::uint8_t format) {
      if (!e) e = lab.create(out.fd());
      out.clear();
      std::uint8_t v = variant, f = format;
      void* args[] = {&v, &f};
      EXPECT_EQ(e->inspectField(nullptr, 167, Pindle::Op::call, nullptr, args), Pindle::Res::done);
      return out.contents();
   }
};

TEST_F(Mapping, TheExampleRowIsTenRightJustifiedCells) {
   lab.config(example());
   lab.program(example(), 0, 1);
   EXPECT_EQ(run(0, text),
             l2l3Header + "\n" +
                 l2l3Row("Ethernet1.10", "Ethernet1", 0, 1, 1, 4660, 10, 100, "10", 2) + "\n");
   EXPECT_TRUE(velktest::compactJsonEq(
       run(0, json),
       R"({"subInterfaces":{"Ethernet1.10":{"parentInterfaces":{"Ethernet1":{)"
       R"("subIntfName":"Ethernet1.10","fapPort":"Ethernet1","fap":0,"fapPortId":1,)"
       R"("vlanDomain":1,"lifIndex":4660,"lifEntryVsi":10,"outAcIndex":100,"outAcTag":"10",)"
       R"("eveProfile":2}}}}})"));
}

// No sub-interfaces, and a variant the view does not know: the empty dictionary.
TEST_F(Mapping, EmptyViewAndVariant3) {
   EXPECT_EQ(run(0, text), l2l3Header + "\n\n");
   EXPECT_TRUE(velktest::compactJsonEq(run(0, json), R"({"subInterfaces":{}})"));
   lab.config(example());
   lab.program(example(), 0, 1);
   // Drops the entity made before the sub-interface was added, so the next run creates one from
   // the filled lab. The empty result for variant 3 then comes from the variant and not from
   // missing data.
   e = nullptr;
   EXPECT_EQ(run(3, text), "\n\n");
   EXPECT_TRUE(velktest::compactJsonEq(run(3, json), R"({"subInterfaces":{}})"));
}

// Whatever order the configuration holds them in, rows follow the names.
TEST_F(Mapping, RowsFollowTheInterfaceNameOrder) {
   // Plain string order would put Ethernet1.20 before Ethernet1.3 and Ethernet2.100 before
   // Ethernet2.7, so these names tell it apart from numeric order.
   const char* names[] = {"Ethernet2.100", "Ethernet1.20", "Ethernet2.7", "Ethernet1.3"};
   std::uint32_t lif = 10;
   for (const char* n : names) {
      SubIntfSpec s = example();
      s.name = n;
      // "Ethernet2." is ten characters, so the text from index 10 is the sub-interface number,
      // used as the VID as well: 100 for Ethernet2.100.
      s.outerVid = static_cast<std::uint16_t>(std::stoi(std::string(n).substr(10)));
      // The increment takes effect here, so the two lines below use the next number: the first
      // name gets LIF 10, global out-LIF 6011 and local out-LIF 22. All three stay distinct
      // between the four names.
      s.lif = lif++;
      s.globalOutlif = 6000 + lif;
      s.localOutlif = 2 * lif;
      lab.config(s);
      // Character 8 is the port digit, which selects port 1 or 2 on FAP 0.
      lab.program(s, 0, n[8] == '1' ? 1 : 2);
   }
   const std::string t = run(0, text);
   std::size_t at = 0;
   for (const char* n : {"Ethernet1.3 ", "Ethernet1.20 ", "Ethernet2.7 ", "Ethernet2.100 "}) {
      const std::size_t next = t.find(n);
      // This has to stop the test first: npos is the largest size_t and would pass the order check
      // below. The blank that ends each searched name keeps it from matching the start of a longer
      // one.
      ASSERT_NE(next, std::string::npos) << n;
      EXPECT_GT(next, at) << n;
      at = next;
   }
}

// A port-channel sub-interface: one row per member, the later ones with a
// blank name; in JSON one entry holding both ports.
struct PortChannel : Mapping {
   SubIntfSpec po = [] {
      SubIntfSpec s = example();
      s.name = "Port-Channel5.10";
      return s;
   }();
   void SetUp() override {
      // The base registers Ethernet1 and Ethernet3, which the port channel then names as members.
      // Only the configuration is added here; the table entries are left to each test, since they
      // decide which members give rows.
      Mapping::SetUp();
      lab.portChannel("Port-Channel5", {"Ethernet1", "Ethernet3"});
      lab.config(po);
   }
};

TEST_F(PortChannel, EachMemberGivesARowTheSecondUnnamed) {
   lab.program(po, 0, 1);
   lab.isemEntry(1, 3, 10, po.lif);
   // The same global out-LIF 5000 leads to local 300 on FAP 1 but 100 on FAP 0, so the two rows
   // differ only if each member's own FAP is consulted. The tags 10,20 and profile 4 below serve
   // the same end.
   lab.glem.push_back(Hardware::Velk::glemEntry(1, po.globalOutlif, 300));
   lab.eedbEntry(1, lab.outAcIndexOf(300), 0, 10, 20, 4);
   EXPECT_EQ(run(0, text),
             l2l3Header + "\n" +
                 l2l3Row("Port-Channel5.10", "Ethernet1", 0, 1, 1, 4660, 10, 100, "10", 2) +
                 l2l3Row(" ", "Ethernet3", 1, 3, 3, 4660, 10, 300, "10,20", 4) + "\n");
   EXPECT_TRUE(velktest::compactJsonEq(
       run(0, json),
       R"({"subInterfaces":{"Port-Channel5.10":{"parentInterfaces":{)"
       R"("Ethernet1":{"subIntfName":"Port-Channel5.10","fapPort":"Ethernet1","fap":0,)"
       R"("fapPortId":1,"vlanDomain":1,"lifIndex":4660,"lifEntryVsi":10,"outAcIndex":100,)"
       R"("outAcTag":"10","eveProfile":2},)"
       R"("Ethernet3":{"subIntfName":" ","fapPort":"Ethernet3","fap":1,"fapPortId":3,)"
       R"("vlanDomain":3,"lifIndex":4660,"lifEntryVsi":10,"outAcIndex":300,)"
       R"("outAcTag":"10,20","eveProfile":4}}}}})"));
}

TEST_F(PortChannel, WhenTheFirstMemberGivesNothingTheSecondOpensTheEntry) {
   // Only FAP 1 has the ISEM entry: Ethernet1 gives no record.
   lab.ingress(po, 1, 3);
   lab.bridgedEgress(po, 1);
   const std::string row =
       l2l3Row("Port-Channel5.10", "Ethernet3", 1, 3, 3, 4660, 10, 100, "10", 2);
   // The name belongs to the first row written, not to the first member: Ethernet3 carries the
   // full name here, where it had a blank while Ethernet1 gave a row.
   EXPECT_EQ(run(0, text), l2l3Header + "\n" + row + "\n");
   const std::string j = run(0, json);
   EXPECT_NE(
       j.find(
           R"("Port-Channel5.10":{"parentInterfaces":{"Ethernet3":{"subIntfName":"Port-Channel5.10")"),
       std::string::npos)
       << j;
}

// Down, without flexible encapsulation, or with every port giving nothing: no entry.
TEST_F(Mapping, LeavesOutWhatItCannotShow) {
   SubIntfSpec down = example();
   down.name = "Ethernet1.11";
   lab.config(down, false);
   // Fully programmed, so being down is the one thing that keeps this sub-interface out.
   lab.program(down, 0, 1);
   // Asking field 172 for the encapsulation of such a configuration is a failed check, so the view
   // has to pass it over without getting that far.
   auto bare = Pindle::make<Interface::SubIntfConfig>(Zonet::IntfId("Ethernet1.12"));
   lab.configs->intfConfigIs(bare);
   // Up and with an encapsulation, but nothing is programmed for it, so its port gives no record
   // and no empty entry may be left behind.
   SubIntfSpec noIsem = example();
   noIsem.name = "Ethernet1.13";
   lab.config(noIsem);
   EXPECT_EQ(run(0, text), l2l3Header + "\n\n");
}

// The user's interrupt while a row is gathered, raised from the EEDB read.
struct InterruptingEedb : Hardware::VelkTunnel::VelkEedbAcTable {
   using VelkEedbAcTable::VelkEedbAcTable;
   Hardware::VelkTunnel::EedbAcFormat acFormat(TolmAccel::FapId fap,
                                               std::uint32_t index) const noexcept override {
      // The function is noexcept, so nothing may be thrown from here; the interrupt has to be
      // noticed later by the view. The real entry is still returned, so the row is not lost for
      // want of data.
      porlet::interrupt::raise();
      return VelkEedbAcTable::acFormat(fap, index);
   }
};

TEST_F(Mapping, AnInterruptMidRowAbortsTheView) {
   lab.config(example());
   lab.program(example(), 0, 1);
   // Created here rather than by run(), because the table must be replaced before the view first
   // reads it.
   e = lab.create(out.fd());
   const auto real = e->eedbAcShadow();
   auto hook = Pindle::make<InterruptingEedb>("arad-eedb-ac", nullptr, nullptr, 1024u);
   // The replacement takes over the real table's chunk and offset, so it reads the entries
   // programmed above.
   hook->chunkIs(real->chunk());
   hook->dataOffsetIs(real->dataOffset());
   e->eedbAcShadowIs(hook);
   for (std::uint8_t format : {text, json}) {
      const std::string o = run(0, format);
      const std::string tail = "aborting output interrupted by the user\n";
      // Without this, a shorter output would make the subtraction wrap and substr throw. Only the
      // tail is compared, which leaves open how much was written before the abort.
      ASSERT_GE(o.size(), tail.size());
      EXPECT_EQ(o.substr(o.size() - tail.size()), tail) << o;
   }
}

// Without a shadow chunk the view has its header and nothing else.
TEST(MappingWithoutChunk, PrintsTheHeaderAlone) {
   SubIntfLab lab;
   lab.port("Ethernet1", 1, PortMap{0, 1, 0}, 1);
   lab.config(Mapping::example());
   velktest::MemfdOutput out;
   // The descriptor has to be in the parameters before the entity is created from them; run() does
   // this through lab.create().
   lab.sw.params.outputFileDescriptor = out.fd();
   auto e = lab.sw.create();
   // Initialisation fails, yet the view must still return done and print what it prints for an
   // empty lab.
   EXPECT_FALSE(e->doInit());
   std::uint8_t v = 0, f = text;
   void* args[] = {&v, &f};
   EXPECT_EQ(e->inspectField(nullptr, 167, Pindle::Op::call, nullptr, args), Pindle::Res::done);
   EXPECT_EQ(out.contents(), l2l3Header + "\n\n");
}

}  // namespace
