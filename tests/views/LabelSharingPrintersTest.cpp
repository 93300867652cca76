// The cells of the label-sharing rows: hexadecimal cells, request cells,
// policy cells in both layouts and in the L3-flood domain, and their JSON.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VelkTunnel/label_sharing/IsemPrinters.h"
#include "VelkTunnel/label_sharing/RequestPrinters.h"
#include "support/ViewRun.h"

namespace {

using namespace Hardware::VelkTunnel;
using namespace Hardware::VelkTunnel::LabelSharing;
using VelkTcam::ISemFeatureType;

// What the calls print on a printer of the format.
std::string printed(Agent::OutputFormat format, const std::function<void(porlet::Printer&)>& f) {
   // The printer lives in an inner block so that it is gone before the contents are read; anything
   // its destructor still has to write is then part of the returned string.
   velktest::MemfdOutput out;
   {
      porlet::Printer printer(out.fd(), format);
      f(printer);
   }
   return out.contents();
}
std::string text(const std::function<void(porlet::Printer&)>& f) {
   return printed(Agent::OutputFormat::formatText, f);
}
// JSON members printed into an object of their own.
std::string json(const std::function<void(porlet::Printer&)>& f) {
   // The cell printers write bare members, so start and end put braces round them; without these
   // the result would not parse as a document and compactJsonEq could not compare it.
   return printed(Agent::OutputFormat::formatJson, [&](porlet::Printer& p) {
      p.start();
      f(p);
      p.end();
   });
}

// Labels of four bits each from bit 0: Qos, Pbr, V4, V6, V6Egress, Flowspec.
VelkTcam::ISemData isemOf(std::uint64_t value, bool l3Flood) {
   // Offsets advance by four in the order of the array: qos 0, pbr 4, v4 8, v6 12, v6Egress 16,
   // flowspec 20. The value 0x1654321 therefore reads as labels 1, 2, 3, 4, 5 and 6, and its bit
   // 24 lies outside them all. Reordering the array moves every label and the expected cells with
   // it.
   VelkTcam::ISemData::Layout layout;
   const ISemFeatureType features[] = {ISemFeatureType::qos,      ISemFeatureType::pbr,
                                       ISemFeatureType::v4,       ISemFeatureType::v6,
                                       ISemFeatureType::v6Egress, ISemFeatureType::flowspec};
   std::uint16_t offset = 0;
   for (ISemFeatureType f : features) {
      layout[f] = Pindle::make<VelkTcam::TcamShareQualInfo>(1, offset, 4);
      offset += 4;
   }
   VelkTcam::ISemData d(layout);
   d.setValue(value);
   d.l3Flood = l3Flood;
   return d;
}

// The width is a minimum that counts the "0x": width 10 leaves eight digits. A value that needs
// more room is not cut, so 0x123 at width 4 takes five characters, and zero keeps one digit even
// at width 2.
TEST(FmtHex, PadsToTheWidthPrefixIncluded) {
   struct Case {
      std::uint64_t value;
      int width;
      const char* want;
   };
   const Case cases[] = {{0, 10, "0x00000000"}, {0x1234, 10, "0x00001234"},
                         {0x123, 4, "0x123"},   {0, 3, "0x0"},
                         {1, 4, "0x01"},        {0, 2, "0x0"}};
   for (const Case& c : cases)
      EXPECT_EQ(fmtHex(c.value, c.width), c.want) << c.value << "/" << c.width;
}

// The interface name is shortened and padded on the right, the two numbers are aligned to the
// right. An eleven-character name such as Po1000.4000 still fits its column, so both rows come to
// 25 characters and the cells after them stay in place.
TEST(RequestCells, TextIsTwentyFiveCharactersForANineCharacterName) {
   const std::string row = text([](porlet::Printer& p) {
      showRequestText(p, {Zonet::IntfId("Ethernet1/1.100"), 3, 0});
   });
   EXPECT_EQ(row, " Et1/1.100       3     0 ");
   EXPECT_EQ(row.size(), 25u);
   EXPECT_EQ(text([](porlet::Printer& p) {
                showRequestText(p, {Zonet::IntfId("Port-Channel1000.4000"), 0, 0});
             }),
             " Po1000.4000     0     0 ");
   // None of these calls ends the line, so four responses land in one string. A default-built
   // response lacks the final true and shows question marks, which keeps it apart from a genuine
   // answer of zero.
   EXPECT_EQ(text([](porlet::Printer& p) {
                showDot1qEncapResponseText(p, {100, 20, true});
                showDot1qEncapResponseText(p, {});
                showVlanDomainResponseText(p, {5, true});
                showVlanDomainResponseText(p, {});
             }),
             "   100     20        ?        ?      5          ?");
}

// A short name is expanded here, Et1.5 to Ethernet1.5, the reverse of the text cells. A
// default-built request still has its three members, with an empty name and 2048 as the FAP id,
// while a response without the success flag leaves its members out instead of writing nulls.
TEST(RequestCells, JsonHasTheFullNameAndUnsuccessfulResponsesAddNothing) {
   EXPECT_TRUE(velktest::compactJsonEq(json([](porlet::Printer& p) {
                                          showRequestJson(p, TcamSharingRequest{});
                                          showRequestJson(p, {Zonet::IntfId("Et1.5"), 1, 7});
                                          showDot1qEncapResponseJson(p, {});
                                          showVlanDomainResponseJson(p, {});
                                          showDot1qEncapResponseJson(p, {4, 5, true});
                                          showVlanDomainResponseJson(p, {6, true});
                                       }),
                                       R"({"intfName":"","fapId":2048,"l3FloodPortVlanId":0,
                                           "intfName":"Ethernet1.5","fapId":1,"l3FloodPortVlanId":7,
                                           "outerTag":4,"innerTag":5,"vlanDomain":6})"));
}

TEST(PolicyCells, NonKiteInTheL3FloodDomainAndOthers) {
   // Labels 1 to 6; bit 16 set.
   const TcamSharingPolicyId p{0x1654321};
   // Both hold the same bits and differ in the flag alone, so a difference between the rows comes
   // from the flag. With it set, the text zeroes the Qos, Pbr, V4, V6 and Flowspec labels and
   // shows V6Egress 5; without it, V6Egress is the zero one. The lone 0x1 cell is bit 16 of the
   // policy id and is the same in both.
   VelkTcam::ISemData other = isemOf(p.value, false);
   VelkTcam::ISemData l3Flood = isemOf(p.value, true);
   EXPECT_EQ(text([&](porlet::Printer& pr) { showPolicyText(pr, false, p, other); }),
             " 0x01654321 <0x01, 0x02, 0x03, 0x4,     0x1,    0x000,     0x06>");
   EXPECT_EQ(text([&](porlet::Printer& pr) { showPolicyText(pr, false, p, l3Flood); }),
             " 0x01654321 <0x00, 0x00, 0x00, 0x0,     0x1,    0x005,     0x00>");
   EXPECT_EQ(text([&](porlet::Printer& pr) { showPolicyText(pr, false, {}, other); }),
             "          ? <   ?,    ?,    ?,   ?,       ?,        ?>")
       << "a zero policy id is missing";
   // The JSON form reads labels 1 to 4 whatever the flag, and drops V6Egress in
   // the L3-flood domain where the text shows it.
   EXPECT_TRUE(velktest::compactJsonEq(
       json([&](porlet::Printer& pr) { showPolicyJson(pr, false, p, l3Flood); }),
       R"({"value":23413537,"qosPolicy":1,"pbrPolicy":2,"ipv4Policy":3,"ipv6Policy":4,
           "ipv6PolicyValid":1,"ipv6EgressPolicy":0,"kiteAclLabel":0})"));
}

// The policy id is 0x5b shifted left by 17 plus 0x321, which is 0xb60321 or 11928353. The JSON
// keeps ipv4Policy 3 beside kiteAclLabel 91, whereas the text has one cell for the two and puts
// 0x5b in it. For a non-Kite switch kiteAclLabel is 0 even when bits 17 to 23 are set, as they are
// in the test above.
TEST(PolicyCells, KiteShowsTheKiteAclLabelOfBits17To23) {
   const TcamSharingPolicyId p{(0x5bull << 17) | 0x321};
   // Only the low 17 bits go into the ISEM data, so the 0x5b in the text has to come from the
   // policy id. The mask also keeps Flowspec at zero: bits 20 to 23 of the whole id would read as
   // 0xb.
   VelkTcam::ISemData isem = isemOf(p.value & 0x1ffff, true);
   EXPECT_EQ(text([&](porlet::Printer& pr) { showPolicyText(pr, true, p, isem); }),
             " 0x00b60321 <0x01, 0x02, 0x5b,     0x00>")
       << "the L3-flood flag is not consulted";
   EXPECT_EQ(text([](porlet::Printer& pr) { showPolicyMissingText(pr, true); }),
             "          ? <   ?,    ?,    ?>");
   EXPECT_TRUE(velktest::compactJsonEq(
       json([&](porlet::Printer& pr) { showPolicyJson(pr, true, p, isem); }),
       R"({"value":11928353,"qosPolicy":1,"pbrPolicy":2,"ipv4Policy":3,"ipv6Policy":0,
           "ipv6PolicyValid":0,"ipv6EgressPolicy":0,"kiteAclLabel":91})"));
}

TEST(IsemRows, TheExpectedLineAndAPartialLegend) {
   // A default-built policy id is printed as 0x00000000 on this line, not as a question mark as in
   // the policy cells.
   const std::string line =
       text([](porlet::Printer& p) { showMismatch(p, true, TcamSharingPolicyId{}); });
   // Positions from find and substr count from zero. Ten carets fill positions 50 to 59 and the
   // word follows them without a space.
   EXPECT_EQ(line.find("expected"), 60u) << "column 61";
   EXPECT_EQ(line.substr(50, 10), "^^^^^^^^^^");
   EXPECT_EQ(line.substr(60), "expected 0x00000000\n");
   // Only two features are in the layout, and the legend has a line for just those two, Flowspec
   // first although v6 was added first. The column heading does not depend on the layout: it names
   // Qos, Pbr and Kite all the same.
   VelkTcam::ISemData::Layout layout;
   layout[ISemFeatureType::v6] = Pindle::make<VelkTcam::TcamShareQualInfo>(4, 12, 3);
   layout[ISemFeatureType::flowspec] = Pindle::make<VelkTcam::TcamShareQualInfo>(6, 8, 2);
   VelkTcam::ISemData isem(layout);
   EXPECT_EQ(text([&](porlet::Printer& p) { showFapHeader(p, true, "J1", 1, isem); }),
             "J1, FapId 1\n"
             "Flowspec: FlowLbl Label (Offset 8, Width 2)\n"
             "V6: V6Lbl Label (Offset 12, Width 3)\n"
             "\n"
             "(IntfName,      FapId, L3Flood) VlanId VlanDomain   PolicyId <Qos,   Pbr, Kite, "
             "Flowspec>\n");
}

TEST(IsemRows, EntryPrintersComposeTheCells) {
   // The value 0x21 gives Qos 1 and Pbr 2. It has nothing from bit 17 up, so the Kite cell is
   // zero.
   VelkTcam::ISemData isem = isemOf(0x21, false);
   const TcamSharingRequest r{Zonet::IntfId("Vlan10"), 0, 0};
   EXPECT_EQ(text([&](porlet::Printer& p) {
                // The first policy id, 0x21, is the one shown in the row; the second, 0x22,
                // appears as the expected value on the caret line. This printer ends both of its
                // lines itself.
                showIsemEntryWithRequestMismatchText(p, true, r, PortVlan(10u, 0), {0x21}, {0x22},
                                                     isem);
                showIsemEntryMissingRequestText(p, true, PortVlan(11u, 3), {}, isem);
                // The missing-request printer leaves its line open, so the test ends it before the
                // next row starts.
                p.addFrills("\n");
                // No policy id is passed here, so the policy cells are question marks while the
                // request and VLAN cells are filled.
                showRequestWithVlanText(p, true, r, PortVlan(10u, 0));
             }),
             " Vl10            0     0      10      0 0x00000021 <0x01, 0x02, 0x00,     0x00>\n"
             "                                                  ^^^^^^^^^^expected 0x00000022\n"
             " ?                  ?        ?      11      3          ? <   ?,    ?,    ?>\n"
             " Vl10            0     0      10      0          ? <   ?,    ?,    ?>");
}

}  // namespace
