// The pseudowire patch views: patch selection, port-channel members, status
// lines, headers, and the decapsulation info walk over the LFIB.
#include <gtest/gtest.h>

#include <string>

#include "Pindle/Exceptions.h"
#include "support/PwLab.h"
#include "support/TraceCapture.h"

namespace {

using namespace Hardware::VelkTunnel;
using Hardware::Velk::PortMap;
using velktest::acOf;
using velktest::PwLab;

std::string text(CliHelper& e, std::uint16_t field, std::vector<void*> args) {
   Pindle::String out;
   EXPECT_EQ(e.inspectField(&out, field, Pindle::Op::call, nullptr, args.data()),
             Pindle::Res::done);
   return out;
}

constexpr std::uint16_t localField = 176, encapField = 177, decapField = 179, statusField = 181,
                        statusHeaderField = 182, headerField = 208, decapInitField = 134;

// Two ports on FAP 0, a port-channel of both and a pseudowire patch and a
// local patch; the ports' in-LIFs decide whether the members' rows agree.
struct PatchLab : PwLab {
   PatchLab() {
      port("Ethernet1", 1, PortMap{0, 1, 0}, 1);
      port("Ethernet2", 2, PortMap{0, 2, 0}, 1);
      portChannel("Port-Channel5", {"Ethernet1", "Ethernet2", "Ethernet9"});
      pwPatch("pw1", acOf("Port-Channel5", 100), "Pseudowire1", 1, {{1000, false, true}});
      isemEntry(0, 1, 100, 600);  // both ports in VLAN domain 1: one key
      acLif(600, 0x1001);
      pwe->patchIs({"local1", true, {acOf("Ethernet1", 50)}});
      pwe->patchIs({"empty", false, {}});
   }
};

TEST(PwxViews, PatchSelection) {
   PatchLab lab;
   auto e = lab.create();
   const auto body = [&](std::uint16_t field, std::string name) {
      Pindle::String n = name;
      return text(*e, field, {&n});
   };
   // Every patch of the view's kind, by name; a patch without ACs shows its line.
   const std::string all = body(encapField, "");
   EXPECT_EQ(all.find("> empty\n\n"), 0u) << all;
   EXPECT_NE(all.find("> pw1\n"), std::string::npos);
   EXPECT_EQ(all.find("local1"), std::string::npos);
   for (std::uint16_t f : {localField, encapField, decapField, statusField})
      EXPECT_EQ(body(f, "nosuch"), "") << f;
   EXPECT_EQ(body(encapField, "local1"), "");
   EXPECT_EQ(body(decapField, "local1"), "");
   EXPECT_EQ(body(localField, "pw1"), "");
   EXPECT_EQ(body(localField, "local1").rfind("> local1\n", 0), 0u);
   EXPECT_EQ(body(statusField, "empty"), "\n");
   EXPECT_NE(body(statusField, "local1"), "\n");
}

TEST(PwxViews, PortChannelMembersCollapseWhenTheirRowsAgree) {
   PatchLab lab;
   Pindle::String pw1 = "pw1";
   {
      // Ethernet9 has no system port: its row differs (no in-LIF) and shows under its name.
      auto e = lab.create();
      EXPECT_EQ(text(*e, encapField, {&pw1}),
                "> pw1\n"
                "           Po5 0x8100:100              0x8100:4095                1000   C   "
                "0x258   0x1001   0       0,0\n"
                "          Et9* 0x8100:100              0x8100:4095                1000   C "
                "0x20000        0   0       0,0\n"
                "\n");
   }
   lab.portChannel("Port-Channel5", {"Ethernet1", "Ethernet2"});
   auto e = lab.create();
   const std::string rows = text(*e, encapField, {&pw1});
   EXPECT_EQ(rows.find("Et2*"), std::string::npos) << rows;
   EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 3) << rows;
   // Decap rows do not depend on the member: none without decapsulation info.
   EXPECT_EQ(text(*e, decapField, {&pw1}), "> pw1\n\n");
   // The status view has a line per member, equal or not.
   const std::string status = text(*e, statusField, {&pw1});
   EXPECT_NE(status.find("Et1 100"), std::string::npos) << status;
   EXPECT_NE(status.find("Et2 100"), std::string::npos) << status;
}

TEST(PwxViews, PortChannelWithoutStatusIsAnOrdinaryInterface) {
   PatchLab lab;
   lab.lags->intfStatusIs(Zonet::IntfId("Port-Channel5"), nullptr);
   auto e = lab.create();
   Pindle::String pw1 = "pw1";
   const std::string rows = text(*e, encapField, {&pw1});
   // Looked up on the port-channel itself, which has no system port.
   EXPECT_NE(rows.find("           Po5 0x8100:100"), std::string::npos) << rows;
   EXPECT_NE(rows.find("0x20000"), std::string::npos) << rows;
   EXPECT_EQ(text(*e, statusField, {&pw1}), "\n");
   // The egress lookup looks at the port-channel itself too: its invalid port map.
   velktest::TraceCapture trace;
   Omba::IntfEncap ac = acOf("Port-Channel5", 100);
   Bridging::VlanIdOrAnyOrNone vsi(5u);
   EXPECT_EQ(velktest::callValue<PwEgressInfo>(*e, 192, {&ac, &vsi}), PwEgressInfo{});
   EXPECT_TRUE(trace.has("0 pwEgressInfo: invalid portMap for intfId: Port-Channel5"));
}

TEST(PwxViews, StatusLineReadsBothDirections) {
   PatchLab lab;
   const Omba::IntfEncap ac = acOf("Ethernet1", 50);
   lab.services->serviceIntfIs(ac, Zonet::IntfId("Vlan50"));
   lab.acStatus->status().entryIs({ac, 0}, {{ac, 0}, PwxAcErrorReason::pwDown});
   // No egress entry: the default reason.
   auto e = lab.create();
   Pindle::String local1 = "local1";
   EXPECT_EQ(
       text(*e, statusField, {&local1}),
       "local1          Vl50                 Et1 50                    I:pseudowireDown       "
       "  E:none                  \n\n");
   // An inconsistent entry is reported and read as the default.
   lab.acStatus->status().entryIs({ac, 1}, {{ac, 1}, PwxAcErrorReason::intfDown},
                                  Krell::Corruption::value);
   const std::string line = text(*lab.create(), statusField, {&local1});
   EXPECT_NE(line.find("E:none"), std::string::npos) << line;
   EXPECT_EQ(lab.acStatus->status().corruptionCount(), 1u);
}

TEST(PwxViews, HeadersAndTheDispatchersConstant) {
   PwLab lab;
   auto e = lab.create();
   const std::string underline(138, '=');
   const auto header = [&](std::string feature) {
      Pindle::String f = feature;
      return text(*e, headerField, {&f});
   };
   struct Case {
      const char* feature;
      std::size_t columnWidth;  // of the column line, the one before the underline
   };
   for (const Case& c : {Case{"encap", 105}, Case{"decap", 138}, Case{"local", 138}}) {
      const std::string h = header(c.feature);
      ASSERT_GE(h.size(), underline.size() + 1);
      EXPECT_EQ(h.substr(h.size() - underline.size()), underline) << c.feature;
      const std::string head = h.substr(0, h.size() - underline.size() - 1);
      EXPECT_EQ(head.size() - head.rfind('\n') - 1, c.columnWidth) << c.feature;
   }
   EXPECT_EQ(header("Encap"), ">> Invalid pwxFeature Encap\n" + underline);
   // Field 182's constant is what pwxStatusHeader returns; column names at 0, 16, 37, 63.
   const std::string status = text(*e, statusHeaderField, {});
   EXPECT_EQ(status, e->pwxStatusHeader());
   const std::string names =
       "Patch           ServiceIntf          AcIntfEncap               Status\n";
   EXPECT_NE(status.find(names), std::string::npos);
   EXPECT_EQ(status.back(), '-');
}

TEST(PwxViews, AVsiAboveTheRangeRaises) {
   PatchLab lab;
   const Omba::IntfEncap ac = acOf("Ethernet1", 50);
   lab.acLif(610, 0x2001);
   lab.isemEntry(0, 1, 50, 610);
   lab.pwe->acToDestIntfEncapIs({ac, acOf("Ethernet2", 60)});
   lab.fwd->fwdInfoIs({Zonet::IntfId("Ethernet2"), 4096});
   auto e = lab.create();
   Pindle::String local1 = "local1";
   try {
      text(*e, localField, {&local1});
      ADD_FAILURE() << "no exception";
   } catch (const Pindle::RangeException& x) {
      EXPECT_STREQ(x.what(), "Bridging::VlanIdOrAnyOrNone::value > 4095 not allowed");
   }
}

// The LFIB walk: one route per case, then what decapInfo holds.
struct LfibLab : PwLab {
   std::uint32_t next = 1;
   // A route of label to a via set of the given vias (pseudowire interface,
   // kind, flags); no vias: no via set.
   void route(std::uint32_t label, std::vector<Mpls::LfibPwVia> vias,
              Krell::Corruption routeMark = Krell::Corruption::none,
              Krell::Corruption setMark = Krell::Corruption::none) {
      Mpls::LfibRoute r;
      r.key.labels[0] = Zonet::MplsLabel(label);
      r.viaSetKey = next++;
      lfib->route().entryIs(r.key, r, routeMark);
      if (vias.empty()) return;
      Mpls::LfibViaSet set{r.viaSetKey, {}};
      for (auto& v : vias) {
         v.key = {1, next++, 0};
         set.via.push_back(v.key);
         lfib->pwVia().entryIs(v.key, v);
      }
      lfib->viaSet().entryIs(set.key, set, setMark);
   }
   static Mpls::LfibPwVia pw(const char* intf, std::uint8_t kind = 1, std::uint8_t flags = 0,
                             std::uint8_t type = 0) {
      return {{}, Zonet::IntfId(intf), kind, type, flags};
   }
   std::string labels() const {
      std::string out;
      for (const auto& [intf, info] : decap->decapInfo()) {
         out += intf.shortName() + "=" + info.topLabel.stringValue() + ":" +
                std::to_string(info.flowLabel) + std::to_string(info.controlWord) +
                std::to_string(info.typeFifteen) + " ";
      }
      return out;
   }
};

TEST(PwxDecapInfoTable, WalksTheRoutesFirstViaOnly) {
   LfibLab lab;
   lab.route(100, {});                                                      // no via set
   lab.route(200, {LfibLab::pw("Pseudowire2", 2)});                         // kind is not 1
   lab.route(300, {LfibLab::pw("Ethernet3")});                              // not a pseudowire
   lab.route(400, {LfibLab::pw("Ethernet3"), LfibLab::pw("Pseudowire4")});  // only as second
   lab.route(500, {LfibLab::pw("Pseudowire5", 1, 3, 15)});
   lab.route(600, {LfibLab::pw("Pseudowire6", 1, 2)});
   lab.route(700, {LfibLab::pw("Pseudowire6", 1, 1)});  // the last route in key order wins
   lab.route(800, {LfibLab::pw("Pseudowire8")}, Krell::Corruption::none,
             Krell::Corruption::value);  // a corrupt via set: reported, skipped
   lab.decap->decapInfoIs({Zonet::IntfId("Pseudowire9"), Zonet::MplsLabel(9), 0, 0, 0});
   auto e = lab.create();
   text(*e, decapInitField, {});
   EXPECT_EQ(lab.labels(), "Pw9=9:000 Pw5=500:111 Pw6=700:010 ");
   EXPECT_EQ(lab.lfib->viaSet().corruptionCount(), 1u);
   // A second run adds nothing; a removed pseudowire's entry stays.
   text(*e, decapInitField, {});
   EXPECT_EQ(lab.labels(), "Pw9=9:000 Pw5=500:111 Pw6=700:010 ");
   lab.lfib->route().entryDel(lab.lfib->route().firstKey().value());
   text(*e, decapInitField, {});
   EXPECT_EQ(lab.labels(), "Pw9=9:000 Pw5=500:111 Pw6=700:010 ");
}

TEST(PwxDecapInfoTable, ACorruptStepEndsTheWalk) {
   LfibLab lab;
   lab.route(100, {LfibLab::pw("Pseudowire1")});
   lab.route(200, {LfibLab::pw("Pseudowire2")}, Krell::Corruption::link);
   lab.route(300, {LfibLab::pw("Pseudowire3")});
   auto e = lab.create();
   text(*e, decapInitField, {});
   EXPECT_EQ(lab.labels(), "Pw1=100:000 ");
   EXPECT_EQ(lab.lfib->route().corruptionCount(), 1u);
   // Corrupt at the first route: nothing is walked.
   LfibLab first;
   first.route(100, {LfibLab::pw("Pseudowire1")}, Krell::Corruption::link);
   auto f = first.create();
   text(*f, decapInitField, {});
   EXPECT_EQ(first.labels(), "");
   EXPECT_EQ(first.lfib->route().corruptionCount(), 1u);
}

}  // namespace
