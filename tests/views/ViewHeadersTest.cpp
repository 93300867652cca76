// The constant headers and legends of the private-VLAN and VLAN-editing
// views, as the members return them and as the dispatcher answers.
#include <gtest/gtest.h>

#include <string>

#include "support/ViewRun.h"

namespace {

using Hardware::VelkTunnel::CliHelper;

struct HeaderCase {
   const char* field;
   // A pointer to the member, so the table can drive the direct call as well as the dispatch by
   // field name and hold both to one text.
   Pindle::String (CliHelper::*member)() const;
   std::string text;
};

const std::string dashes43(43, '-');

// LineCountsLengthsAndEnds picks entries by position (0 pvlan, 1 its interfaces, 2 ive, 3 eve), so
// new cases belong at the end. Spaces before a line feed are part of the expected text and must
// survive editing.
const HeaderCase headers[] = {
    {"pvlanHeader", &CliHelper::pvlanHeader,
     "Primary Secondary                          FID\n"
     "   VLAN      VLAN         VNI Type       Class Interface\n"
     "------- --------- ----------- ---------- ----- ----------------------------"},
    {"pvlanInterfacesHeader", &CliHelper::pvlanInterfacesHeader,
     "Interface          Secondary   Primary     State    \n" + std::string(24, ' ') +
         "VLAN      VLAN\n" + std::string(17, '-') + "  " + std::string(10, '-') + "  " +
         std::string(10, '-') + "  " + std::string(9, '-')},
    {"iveProfileStatusHeader", &CliHelper::iveProfileStatusHeader,
     "Legend:\n"
     "   Tag Format -\n"
     "      C (C-Tag), S (S-Tag), P (Priority-Tag), I (I-Tag)\n"
     "      CC (C-C-Tag), SC (S-C-Tag), PC (Priority-C-Tag)\n"
     "      CS (C-S-Tag), SS (S-S-Tag), PS (Priority-S-Tag)\n"
     "      S2 (S-Tag-2), SC2 (S-C-Tag-2), U (Untagged)\n"
     "      TV (Tag-VNBR)\n"
     "   Outer/Inner New Tag - \n"
     "      VS ( VID Source ), PS ( PCP / DEI Source ), TI ( Tpid Index )\n"
     "   Outer/Inner VID/PCP/DEI Source Values-\n"
     "      0 (source empty), 2 (AC edit info), 3 (AC Edit info2)\n"
     "      4 ( Outer VLAN tag ), 5 ( inner VLAN tag )\n"
     "\n" +
         std::string(69, ' ') + "Tags            Outer      Inner\n" + std::string(11, ' ') +
         "Profile                       Tag                   Ivec  To      Tpid    New Tag    New "
         "Tag\n"
         "Profile    Name                          Format                Index Remove  Profile "
         "(VS,PS,TI) (VS,PS,TI)\n"
         "------- " +
         std::string(32, '-') + " " + std::string(21, '-') +
         " ----- ------- ------- ---------- ----------"},
    {"eveProfileStatusHeader", &CliHelper::eveProfileStatusHeader,
     "Legend:\n"
     "   Tag Format -\n"
     "       C (C-Tag), S (S-Tag), P (Priority-Tag), I (I-Tag)\n"
     "       CC (C-C-Tag), SC (S-C-Tag), PC (Priority-C-Tag)\n"
     "       CS (C-S-Tag), SS (S-S-Tag), PS (Priority-S-Tag)\n"
     "       S2 (S-Tag-2), SC2 (S-C-Tag-2), U (Untagged)\n"
     "       Tx (Tag-x), TV (Tag-VNBR)\n"
     "   Outer/Inner New Tag - \n"
     "       VS ( VID Source ), PS ( PCP / DEI Source ), TI ( Tpid Index )\n"
     "   Outer/Inner VID Source Values-\n"
     "       0 (Source Empty), 1 (Outer VLAN Tag), 2 (Inner VLAN Tag),\n"
     "       3 (VLAN Edit Info0), 4 (VLAN Edit Info1), 5 (Interface Encap Info),\n"
     "       6 (ARP AC Outer VID), 7 (ARP AC Inner VID)\n"
     "   Outer/Inner PCP/DEI Source Values -\n"
     "       0 ( Source Empty ), 1 ( Outer VLAN Tag ), 2 ( Inner VLAN Tag ), \n"
     "       3 ( Policy Map )\n"
     "\n"},
};

// Splits at line feeds and keeps whatever follows the last one, even when it is empty. "a\nb"
// gives two lines, "a\n" gives "a" and an empty line, and an empty text gives one empty line.
std::vector<std::string> linesOf(const std::string& text) {
   std::vector<std::string> lines;
   std::size_t at = 0;
   // The line feed is left out of each piece, and the search resumes one past it, so two in a row
   // yield an empty line.
   for (std::size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
      lines.push_back(text.substr(at, nl - at));
   // After a final line feed, at equals the text's length; substr accepts that position and
   // returns an empty string.
   lines.push_back(text.substr(at));
   return lines;
}

TEST(ViewHeaders, MembersAndDispatcherGiveTheSameConstantTexts) {
   // No parameters are handed in, so the texts must not depend on any configuration or status.
   velktest::ViewRun run;
   for (const HeaderCase& h : headers) {
      SCOPED_TRACE(h.field);
      const velktest::ViewResult r = run.call(h.field);
      EXPECT_EQ(r.code, Pindle::Res::done);
      EXPECT_EQ(r.text, h.text);
      // The direct call is held to the same text as the dispatcher's, so neither path may add or
      // trim anything.
      EXPECT_EQ((run.entity().*h.member)(), h.text);
      // A header comes back as the call's result and is not printed, so the output stream must
      // stay empty.
      EXPECT_TRUE(r.output.empty());
   }
}

TEST(ViewHeaders, LineCountsLengthsAndEnds) {
   // Lines counted with the empty text after a final line feed.
   const auto pvlan = linesOf(headers[0].text);
   EXPECT_EQ(pvlan.size(), 3u);
   // The dash groups are 7, 9, 11, 10, 5 and 28 wide, 70 together, and the five single spaces
   // between them make 75.
   EXPECT_EQ(pvlan[2].size(), 75u) << "the interface column's 28 dashes";
   const auto intfs = linesOf(headers[1].text);
   ASSERT_EQ(intfs.size(), 3u);
   // The title line and the dash line must have equal width: 17 + 10 + 10 + 9 dashes with three
   // gaps of two spaces also give 52.
   EXPECT_EQ(intfs[0].size(), 52u) << "State padded to 9";
   EXPECT_EQ(intfs[2].size(), 52u);
   const auto ive = linesOf(headers[2].text);
   ASSERT_EQ(ive.size(), 17u) << "no final line feed";
   EXPECT_EQ(ive[7].back(), ' ');
   EXPECT_TRUE(ive[12].empty());
   // The dash groups 7, 32, 21, 5, 7, 7, 10 and 10 add up to 99, and seven separating spaces bring
   // the line to 106.
   EXPECT_EQ(ive[16].size(), 106u);
   const auto eve = linesOf(headers[3].text);
   ASSERT_EQ(eve.size(), 18u) << "16 lines, an empty one, and the end after it";
   EXPECT_EQ(eve[7].back(), ' ');
   EXPECT_EQ(eve[14].back(), ' ');
   EXPECT_TRUE(eve[16].empty() && eve[17].empty()) << "ends with \\n\\n";
}

}  // namespace
