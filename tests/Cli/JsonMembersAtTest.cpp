// Members written in place give the bytes of the printer calls they stand
// for, with data keys and values escaped, inside the room the view asked for.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "VelkTunnel/Cli/JsonMembersAt.h"
#include "porlet/Printer.h"
#include "support/ViewRun.h"

namespace {

using Hardware::VelkTunnel::JsonMembersAt;

// One input that run() feeds to both ways of writing; name serves just to label a failed
// comparison.
struct Case {
   const char* name;
   std::string dataKey;
   std::string value;
   std::uint64_t number;
   // Left empty in the "escapes" case, where m.members() and addJsonMembers() must still agree on
   // the commas around it.
   std::string prepared;  // members already in JSON form
};

TEST(JsonMembersAt, WritesWhatThePrinterCallsWrite) {
   const Case cases[] = {
       {"plain", "fc00:0:1::/48", "END", 7, R"("t":true)"},
       {"escapes", "a\"b\\c\n", "tab\there \x01", UINT64_MAX, ""},
       {"invalid UTF-8", "\xff\xfe", "\xc3", 0, R"("flavors":{})"},
   };
   for (const Case& c : cases) {
      const auto run = [&](bool inPlace) {
         // The inner block ends the printer's life before contents() reads what was written to the
         // descriptor.
         velktest::MemfdOutput out;
         {
            porlet::Printer p(out.fd(), Agent::OutputFormat::formatJson);
            p.start();
            p.startDict("d");
            if (inPlace) {
               using M = JsonMembersAt;
               // Worst-case room, reserved before writing starts. The three keyRoom(8) cover "n",
               // "value" and "sub", the longest of them five characters; prepared goes in as it
               // is, so its plain size counts.
               const std::size_t room = M::stringRoom(c.dataKey.size()) + 3 * M::keyRoom(8) +
                                        M::numberRoom + M::stringRoom(c.value.size()) +
                                        c.prepared.size() + 1 + 4;
               p.addJsonMembers(room, [&](char* at) {
                  M m{at};
                  m.openDataKey(c.dataKey);
                  m.number("n", c.number);
                  m.members(c.prepared);
                  m.string("value", c.value);
                  m.open("sub");
                  m.close();
                  m.close();
                  // M moves at forward as it writes, so its final value marks the end of the text.
                  return m.at;
               });
               p.startList("l");
               // The callback writes the member alone; addJsonListEntry stands for the
               // startListEntry and endListEntry calls of the other branch.
               p.addJsonListEntry(M::keyRoom(1) + M::numberRoom, [&](char* at) {
                  M m{at};
                  m.number("n", c.number);
                  return m.at;
               });
               p.endList();
            } else {
               p.startDictEntry(porlet::StringAttrInfo("key", c.dataKey));
               p.addAttributesJson(porlet::Attr64Info("n", c.number));
               p.addJsonMembers(c.prepared);
               p.addAttributesJson(porlet::StringAttrInfo("value", c.value));
               p.startSubmodel("sub");
               p.endSubmodel();
               p.endDictEntry();
               p.startList("l");
               p.startListEntry();
               p.addAttributesJson(porlet::Attr64Info("n", c.number));
               p.endListEntry();
               p.endList();
            }
            p.endDict();
            p.end();
         }
         return out.contents();
      };
      const std::string inPlace = run(true);
      EXPECT_EQ(inPlace, run(false)) << c.name;
      // Equal bytes could still be equally broken JSON. The parser also refuses ill-formed UTF-8,
      // so "\xff\xfe" and "\xc3" can't reach the output unchanged.
      EXPECT_TRUE(nlohmann::json::accept(inPlace)) << c.name << ": " << inPlace;
   }
}

}  // namespace
