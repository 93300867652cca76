// The label-sharing ISEM check through the dispatcher (field 202), the ISEM
// entry sets it reads (fields 205 and 315), the requests (field 203) and the
// Kite test (field 204).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "Gantry/MemoryGantryManager.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Hardware/VelkTunnel/SemShadowRegistration.h"
#include "Hardware/VelkTunnel/TcamSharingIsemPolicyId.h"
#include "Pindle/Exceptions.h"
#include "ShadowLib/TableManager.h"
#include "VelkTcam/TcamDbStatusInterface.h"
#include "VelkTunnel/label_sharing/LabelSharingRequests.h"
#include "porlet/PorletBuffer.h"
#include "porlet/SigIntException.h"
#include "support/TraceCapture.h"
#include "support/ViewRun.h"

namespace {

using namespace Hardware::VelkTunnel;
using namespace Hardware::VelkTunnel::LabelSharing;
using Zonet::IntfId;

// The command takes the format as a byte: 1 gives text, 2 gives JSON, and a test below passes 3 to
// show that another value writes nothing.
constexpr std::uint8_t text = 1, json = 2;
constexpr std::uint8_t showShadow = 0, showHardware = 1;

TolmAccel::Fapmask maskOf(std::initializer_list<unsigned> faps) {
   TolmAccel::Fapmask m;
   for (unsigned f : faps) m.fapIdIs(TolmAccel::FapId(f), true);
   return m;
}

// Two Jericho FAPs, FAP 1 Kite; Ethernet1 on FAP 0 in VLAN domain 5,
// Ethernet2 on FAP 0 without a domain.
struct Check {
   Hardware::Velk::Status::Ptr status = Pindle::make<Hardware::Velk::Status>();
   Hardware::Velk::VlanDomainStatus::Ptr domains = Pindle::make<Hardware::Velk::VlanDomainStatus>();
   Interface::SubIntfConfigDir::Ptr subIntfs = Pindle::make<Interface::SubIntfConfigDir>();
   TcamSharingConfig::Ptr config = Pindle::make<TcamSharingConfig>();
   TcamSharingConfig::Ptr kiteConfig = Pindle::make<TcamSharingConfig>();
   // Holds the same objects as the fields above, so what subIntfIs and requestIs add later reaches
   // any run made from these parameters.
   velktest::Params params;

   Check() {
      status->fapTypeIs(Hardware::Velk::fapTypeJericho);
      status->fapIs(0, "J0");
      status->fapIs(1, "J1");
      // Makes FAP 1 the Kite one. Its requests are then taken from kiteConfig, and requestIs below
      // routes them there.
      status->fapExtLkupTypeIs(1, Hardware::Velk::extLkupTypeKite);
      status->systemPhyPortIs(IntfId("Ethernet1"), 1);
      status->portMapIs(1, {0, 1, 0});
      status->systemPhyPortIs(IntfId("Ethernet2"), 2);
      status->portMapIs(2, {0, 2, 0});
      domains->vlanDomainIs({0, 1, 0}, {5, 5});
      params.velkSystemStatus = status;
      params.vlanDomainStatus = domains;
      params.subIntfConfigDir = subIntfs;
      params.tcamSharingConfig = config;
      params.tcamSharingConfigKite = kiteConfig;
      // The interface is reached through a static accessor and outlives one fixture, so its
      // pmfInfo is cleared for each new Check.
      VelkTcam::TcamDbStatusInterface::tcamDbStatusInterface().pmfInfoIs(nullptr);
   }
   // Gives the sub-interface a single tag, with 0 as the inner one. The outer tag is not checked
   // here, which lets a test below configure 5000.
   void subIntfIs(const char* intf, std::uint16_t outer) {
      auto c = Pindle::make<Interface::SubIntfConfig>(IntfId(intf));
      c->dot1qEncapIs({outer, 0});
      subIntfs->intfConfigIs(c);
   }
   // FAP 1 goes to the Kite configuration and any other FAP to the plain one. A policy of 0 still
   // makes a request; the first test relies on that.
   void requestIs(const char* intf, Hardware::Velk::FapId fap, std::uint64_t policy,
                  std::uint16_t l3Flood = 0) {
      (fap == 1 ? kiteConfig : config)->requestIs({IntfId(intf), fap, l3Flood}, {policy});
   }
};

// The FAP's entry set through field 315 (operation 1), as the host writes it.
FapIsemEntries::Ptr setOf(CliHelper& entity, std::uint16_t fap) {
   // The dispatcher takes the addresses of its arguments and writes a raw pointer, which adoptRaw
   // turns back into an owning one. The set stays shared with the entity, so entries added through
   // the returned pointer are what showHardware reports.
   void* args[] = {&fap};
   void* raw = nullptr;
   EXPECT_EQ(entity.inspectField(&raw, 315, 1, nullptr, args), 0);
   return Pindle::dynamicCast<FapIsemEntries>(velktest::adoptRaw(raw));
}

const char* const fap0Header =
    "J0, FapId 0\n"
    "\n"
    "(IntfName,      FapId, L3Flood) VlanId VlanDomain   PolicyId <Qos,   Pbr,   V4,  V6, "
    "V6Valid, V6Egress, Flowspec>\n";

TEST(LabelSharingIsem, ShowHardwareTwiceGivesOneReportAndLeavesTheSets) {
   Check c;
   c.subIntfIs("Ethernet1.10", 10);
   c.subIntfIs("Ethernet1.20", 20);
   c.requestIs("Ethernet1.10", 0, 0x11);
   c.requestIs("Ethernet1.20", 0, 0);  // configured without a policy
   velktest::ViewRun run(c.params);
   const FapIsemEntries::Ptr set = setOf(run.entity(), 0);
   // One entry for each section of the report. VLAN 10 carries the requested 0x11 and matches.
   // VLAN 20 carries 0x7 where 0 is configured, so the line below it marks the expected value.
   // VLAN 30 has no request and is listed with question marks.
   set->entryIs(PortVlan(10u, 5), {0x11});
   set->entryIs(PortVlan(20u, 5), {0x7});
   set->entryIs(PortVlan(30u, 5), {0x9});
   const TolmAccel::Fapmask all;
   const auto first = run.call("showLabelSharingIsem", showHardware, text, all);
   const auto second = run.call("showLabelSharingIsem", showHardware, text, all);
   EXPECT_EQ(first.code, 0);
   // If matching took entries out of the entity's own set, the second report would lose its
   // matches and differ from the first.
   EXPECT_EQ(first.output, second.output);
   EXPECT_EQ(first.output,
             std::string(fap0Header) +
                 " Requests matched with isem entries:\n"
                 " Et1.10          0     0      10      5 0x00000011 <0x00, 0x00, 0x00, 0x0,     "
                 "0x0,    0x000,     0x00>\n"
                 " Et1.20          0     0      20      5 0x00000007 <0x00, 0x00, 0x00, 0x0,     "
                 "0x0,    0x000,     0x00>\n"
                 "                                                  ^^^^^^^^^^expected 0x00000000\n"
                 " Isem entries with no matching request:\n"
                 " ?                  ?        ?      30      5 0x00000009 <0x00, 0x00, 0x00, 0x0, "
                 "    0x0,    0x000,     0x00>\n");
   EXPECT_EQ(set->entry().size(), 3u) << "the check works on copies";
   EXPECT_FALSE(run.entity().allIsemEntriesFromShadow(1)) << "the check makes no set";
}

TEST(LabelSharingIsem, FapsThatShowNothing) {
   Check c;
   velktest::ViewRun run(c.params);
   // FAP 0 holds an entry during the masked cases, so the empty reports show that the mask keeps
   // it out and not that there was nothing to find.
   setOf(run.entity(), 0)->entryIs(PortVlan(1u, 1), {1});
   struct Case {
      const char* name;
      TolmAccel::Fapmask mask;
   };
   for (const Case& k :
        {Case{"absent FAPs", maskOf({5, 6})}, Case{"a FAP with nothing", maskOf({1})}}) {
      EXPECT_TRUE(velktest::compactJsonEq(
          run.call("showLabelSharingIsem", showHardware, json, k.mask).output,
          R"({"isemForFap":[]})"))
          << k.name;
      EXPECT_EQ(run.call("showLabelSharingIsem", showHardware, text, k.mask).output, "") << k.name;
   }
   velktest::ViewRun noStatus;
   EXPECT_EQ(noStatus.call("showLabelSharingIsem", showShadow, json, TolmAccel::Fapmask()).output,
             "{\"isemForFap\":[]}\n");
   EXPECT_EQ(noStatus.call("showLabelSharingIsem", showShadow, text, TolmAccel::Fapmask()).output,
             "");
   // FAP 1 is Kite in the status of Check; with no status at all the answer is false, not an
   // error.
   EXPECT_EQ(noStatus.call("fapIsKite", std::uint16_t{1}).flag, false);
}

// The shadow's TCAM-sharing table: an entry on FAPs 0 and 1, a Kite entry, an
// L3-flood entry and a key no VLAN id can hold.
struct CheckWithShadow : Check {
   // Declared before run, so run and its entity are destroyed first and the table manager outlives
   // them.
   ShadowLib::TableManager::Ptr manager;
   velktest::ViewRun run;

   static SemKeyWords keyOf(std::uint32_t vlan, std::uint32_t domain) {
      // The domain sits in the low nine bits and the VLAN above it: VLAN 10 in domain 5 gives 5 +
      // 10 * 512 = 5125.
      return {domain | vlan << 9, 0, 0, 0};
   }
   // The policy value starts at bit 4 and bit 0 is set, so 0x21 becomes 0x211.
   static SemPayload payloadOf(std::uint32_t value) { return {value << 4 | 1, 0, 0}; }

   // The Check constructor has filled params by the time run is built from it. The body needs run
   // to exist, because the tables are registered in the shadow of its entity.
   CheckWithShadow() : run(params) {
      SemRegionWriter w;
      // The same key is entered for FAP 0 and FAP 1. The reader files it under FAP 0, the first of
      // the two, which is why FAP 1 later holds just its own key.
      w.entryIs(semKeyType::isemTcamSharing, keyOf(10, 5), TolmAccel::FapId(0), payloadOf(0x21));
      w.entryIs(semKeyType::isemTcamSharing, keyOf(10, 5), TolmAccel::FapId(1), payloadOf(0x21));
      w.entryIs(semKeyType::isemTcamSharing, keyOf(4095, 5), TolmAccel::FapId(0), payloadOf(1));
      w.entryIs(semKeyType::isemTcamSharing, keyOf(11, 6), TolmAccel::FapId(1),
                payloadOf(0x7 | 3u << 10));
      w.entryIs(semKeyType::isemTcamSharing, keyOf(12, 27), TolmAccel::FapId(5), payloadOf(0x3));
      // bytes() is taken after the last entryIs, so the chunk holds the full set of entries before
      // the tables are registered over it.
      auto chunk = Pindle::make<Gantry::MemoryChunk>(w.bytes());
      manager = ShadowLib::TableManager::TableManagerIs("VelkTunnel", chunk, 0,
                                                        static_cast<std::uint32_t>(chunk->size()));
      registerSemShadowTables(manager, run.entity().semShadowIs("SemShadow"), nullptr, nullptr);
   }
};

TEST(InitAllIsemEntriesFromShadow, ReadsEveryKeyItCanOnTheFirstFapOfItsMask) {
   CheckWithShadow c;
   velktest::TraceCapture trace("VelkTunnelCli/0");
   EXPECT_EQ(c.run.call("initAllIsemEntriesFromShadow").code, 0);
   // Read directly after the command: the value is static, and a later conversion would replace
   // it. It is expected to be 0x3, the entry of FAP 5 that was written last.
   const auto last = TcamSharingIsemPolicyId::lastUnmakeCall();
   CliHelper& e = c.run.entity();
   ASSERT_TRUE(e.allIsemEntriesFromShadow(0));
   EXPECT_EQ(e.allIsemEntriesFromShadow(0)->entry().size(), 1u) << "the 4095 key is skipped";
   EXPECT_EQ(e.allIsemEntriesFromShadow(0)->entry(PortVlan(10u, 5)), TcamSharingPolicyId{0x21});
   ASSERT_TRUE(e.allIsemEntriesFromShadow(1));
   EXPECT_EQ(e.allIsemEntriesFromShadow(1)->entry().size(), 1u) << "FAP 1 keeps its own only";
   EXPECT_EQ(e.allIsemEntriesFromShadow(1)->entry(PortVlan(11u, 6)),
             TcamSharingPolicyId{0x7 | 3u << 17})
       << "Kite: value bits 10 to 16 are policy bits 17 to 23";
   ASSERT_TRUE(e.allIsemEntriesFromShadow(5)) << "a FAP without a set gets one";
   EXPECT_EQ(last, (TcamSharingIsemPolicyId::Call{0x3, false, true}));
   // Exactly one line: the key with VLAN 4095 is reported, and the other keys are read without a
   // trace.
   ASSERT_EQ(trace.lines().size(), 1u);
   EXPECT_EQ(
       trace.lines()[0].rfind("0 initAllIsemEntriesFromShadow: skipped key with vlanId 4095", 0),
       0u);
   // Entries are added, never removed.
   e.allIsemEntriesFromShadow(0)->entryIs(PortVlan(99u, 1), {1});
   // Reading again finds VLAN 10 under the key it already has, so the count is that entry plus the
   // added VLAN 99, not three.
   c.run.call("initAllIsemEntriesFromShadow");
   EXPECT_EQ(e.allIsemEntriesFromShadow(0)->entry().size(), 2u);
}

TEST(LabelSharingIsem, OnlyNamedVariantsAndFormatsReadTheShadow) {
   CheckWithShadow c;
   c.subIntfIs("Ethernet1.10", 10);
   c.requestIs("Ethernet1.10", 0, 0x21);
   velktest::TraceCapture trace("VelkTunnelCli/0");
   // The counter is static and may have been raised by earlier tests, so the checks compare it
   // with its value here and not with zero.
   const std::uint64_t calls = TcamSharingIsemPolicyId::unmakeCalls();
   // An unknown variant is traced but still prints a report. With no shadow read the sets are
   // empty, so the request appears as unmatched.
   const auto other =
       c.run.call("showLabelSharingIsem", std::uint8_t{7}, text, TolmAccel::Fapmask());
   EXPECT_TRUE(trace.has("0 Invalid command variant"));
   EXPECT_EQ(TcamSharingIsemPolicyId::unmakeCalls(), calls) << "variant 7 reads no shadow";
   EXPECT_NE(other.output.find(" Requests with no matching isem entry:\n Et1.10 "),
             std::string::npos);
   EXPECT_EQ(
       c.run.call("showLabelSharingIsem", showShadow, std::uint8_t{3}, TolmAccel::Fapmask()).output,
       "");
   EXPECT_EQ(TcamSharingIsemPolicyId::unmakeCalls(), calls) << "format 3 reads nothing";
   // Now the shadow is read: tag 10 and domain 5 of Ethernet1 make the key entered by the
   // constructor, and its value 0x21 equals the requested policy.
   const auto shadow = c.run.call("showLabelSharingIsem", showShadow, text, TolmAccel::Fapmask());
   EXPECT_NE(shadow.output.find(" Requests matched with isem entries:\n Et1.10 "),
             std::string::npos);
}

TEST(LabelSharingIsem, AnOuterTagNoVlanIdHolds) {
   // 5000 is above 4095, the largest 12-bit VLAN id. The outcome depends on the port: without a
   // VLAN domain the request is set aside as in progress before a key is made, while with domain 5
   // the key is attempted and raises.
   Check c;
   c.subIntfIs("Ethernet2.10", 5000);  // its port has no VLAN domain: in progress
   c.requestIs("Ethernet2.10", 0, 0x1);
   {
      velktest::ViewRun run(c.params);
      EXPECT_TRUE(velktest::compactJsonEq(
          run.call("showLabelSharingIsem", showHardware, json, TolmAccel::Fapmask()).output,
          R"({"isemForFap":[{"fapId":0,"isKite":false,"entriesWithRequests":[],
              "entriesWithRequestsMismatches":[],"entryOnly":[],"requestOnly":[
              {"request":{"intfName":"Ethernet2.10","fapId":0,"l3FloodPortVlanId":0},
               "expected":{"value":1,"qosPolicy":0,"pbrPolicy":0,"ipv4Policy":0,"ipv6Policy":0,
                           "ipv6PolicyValid":0,"ipv6EgressPolicy":0,"kiteAclLabel":0}}]}]})"))
          << "in progress: an unknown VLAN id";
      EXPECT_NE(run.call("showLabelSharingIsem", showHardware, text, TolmAccel::Fapmask())
                    .output.find(" Et2.10          0     0       ?          ?          ?"),
                std::string::npos);
   }
   c.subIntfIs("Ethernet1.10", 5000);  // resolved: the key cannot be made
   c.requestIs("Ethernet1.10", 0, 0x1);
   velktest::ViewRun run(c.params);
   EXPECT_THROW(run.call("showLabelSharingIsem", showHardware, text, TolmAccel::Fapmask()),
                Pindle::RangeException);
   EXPECT_EQ(run.out().contents(), "") << "the check fails before any output";
}

TEST(LabelSharingIsem, AnInterruptLeavesTheCommandWithItsOutputWrittenOut) {
   Check c;
   // These sub-interfaces have no configuration of their own; the requests are there for their
   // number, to make the report outgrow the pipe and the buffer.
   for (int i = 1; i <= 12000; ++i) c.requestIs(("Ethernet1." + std::to_string(i)).c_str(), 0, i);
   int fds[2];
   ASSERT_EQ(::pipe(fds), 0);
   c.params.outputFileDescriptor = fds[1];
   const CliHelper::Ptr entity = c.params.create();
   std::string got;
   std::thread reader([&] {
      char buf[65536];
      ssize_t n;
      bool raised = false;
      while ((n = ::read(fds[0], buf, sizeof buf)) > 0) {
         got.append(buf, static_cast<std::size_t>(n));
         // Raised once, when output has already arrived, so the interrupt meets the command in the
         // middle of its report. Reading goes on to the end to let the buffered rest through.
         if (!raised) porlet::interrupt::raise();
         raised = true;
      }
   });
   std::uint8_t variant = showHardware, format = text;
   TolmAccel::Fapmask all;
   void* args[] = {&variant, &format, &all};
   EXPECT_THROW(entity->inspectField(nullptr, 202, 10, nullptr, args), porlet::SigIntException);
   ::close(fds[1]);
   // Closing the write end above is what ends the read loop; without it the join would wait for
   // ever.
   reader.join();
   ::close(fds[0]);
   // An uninterrupted run on the same configuration is the reference. The interrupted output must
   // be longer than one buffer, shorter than the reference and equal to its beginning.
   const std::string whole =
       velktest::ViewRun(c.params).call("showLabelSharingIsem", variant, format, all).output;
   EXPECT_GT(got.size(), porlet::PorletBuffer::defaultSize)
       << "what the printer held is written out";
   EXPECT_LT(got.size(), whole.size()) << "the command did not run to its end";
   EXPECT_EQ(whole.compare(0, got.size(), got), 0) << "no \"aborting\" line or other text";
}

TEST(LabelSharingRequests, ThroughTheDispatcherAndFromKiteConfiguration) {
   Check c;
   c.subIntfIs("Ethernet1.10", 10);
   c.requestIs("Ethernet1.10", 0, 0x1);
   c.requestIs("Vlan7", 1, 0x2);                         // Kite FAP 1
   c.config->requestIs({IntfId("Vlan8"), 1, 0}, {0x3});  // ignored for FAP 1
   c.requestIs("L3Flood1", 0, 0x4);                      // VLAN 0: in progress
   velktest::ViewRun run(c.params);
   // The caller supplies the result object and the dispatcher fills it through the pointer, unlike
   // setOf, which receives a new pointer.
   Requests got;
   EXPECT_EQ(run.entity().inspectField(&got, 203, 10, nullptr, nullptr), 0);
   ASSERT_EQ(got.fapRequests().size(), 2u);
   const FapRequests& fap0 = *got.fapRequests(0);
   EXPECT_EQ(fap0.request(PortVlan(10u, 5)).intfId, IntfId("Ethernet1.10"));
   ASSERT_EQ(fap0.inProgressRequest().size(), 1u);
   // The VLAN half is unresolved and the domain half is resolved to 27. A request with one half
   // missing is kept here and not under request().
   EXPECT_EQ(fap0.inProgressRequest().begin()->second, (PortVlanLookup{{0, 0, false}, {27, true}}));
   const FapRequests& fap1 = *got.fapRequests(1);
   // One request on FAP 1 shows that Vlan8 from the plain configuration was left out. Vlan7 itself
   // is keyed by its VLAN number with domain 0.
   EXPECT_EQ(fap1.request().size(), 1u);
   EXPECT_EQ(fap1.request(PortVlan(7u, 0)).intfId, IntfId("Vlan7"));
   EXPECT_TRUE(run.call("fapIsKite", std::uint16_t{1}).flag);
   EXPECT_FALSE(run.call("fapIsKite", std::uint16_t{0}).flag);
}

TEST(ReadTcamSharingConfig, ByFullFapIdForTheFapsOfTheMask) {
   auto config = Pindle::make<TcamSharingConfig>();
   config->requestIs({IntfId("Vlan1"), 5, 0}, {1});
   config->requestIs({IntfId("Vlan2"), 4, 0}, {1});
   config->requestIs({IntfId("Vlan3"), 5, 0}, {1});
   // FAP 4 has a request but is outside the mask, and FAP 3 is in the mask without a request.
   // Neither gets a key, which leaves FAP 5 with its two requests.
   const RequestsByFap byFap = readTcamSharingConfig(config, maskOf({3, 5}));
   ASSERT_EQ(byFap.size(), 1u);
   ASSERT_NE(byFap.get(5), nullptr);
   EXPECT_EQ(byFap.get(5)->size(), 2u);
   EXPECT_TRUE(readTcamSharingConfig(config, maskOf({1})).empty());
   // FAP 257 is not FAP 1.
   config->requestIs({IntfId("Vlan4"), 257, 0}, {1});
   // 257 is 0x101, so cut to eight bits it would match the mask for FAP 1. A plain try block is
   // used because the text of the exception is compared too; FAIL is reached when nothing was
   // thrown.
   try {
      readTcamSharingConfig(config, maskOf({1}));
      FAIL();
   } catch (const Pindle::RangeException& e) {
      EXPECT_STREQ(e.what(),
                   "TolmAccel::FapId::value < TolmAccel::FapId::min or > TolmAccel::FapId::null "
                   "not allowed");
   }
}

}  // namespace
