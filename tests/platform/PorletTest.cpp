// The renderer and printer: one call sequence rendered as text and as JSON.
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "porlet/Printer.h"
#include "porlet/Renderer.h"

namespace {

using Agent::OutputFormat;
using nlohmann::json;

// An in-memory descriptor whose whole content can be read back.
class Capture {
public:
   Capture() : fd_(memfd_create("porlet-test", 0)) {}
   ~Capture() { close(fd_); }
   int fd() const { return fd_; }
   std::string text() const {
      std::string out;
      char chunk[65536];
      off_t at = 0;
      for (;;) {
         // `pread` takes its own offset and leaves the file position where the writer had it. Each
         // call of this method starts again from 0, so the text can be read repeatedly.
         ssize_t n = pread(fd_, chunk, sizeof chunk, at);
         if (n <= 0) break;
         out.append(chunk, static_cast<std::size_t>(n));
         at += n;
      }
      return out;
   }

private:
   int fd_;
};

// A view in the style of the FAP listings: dictionary of FAPs, each with a
// submodel holding a list of rows, each row with a dictionary keyed by VLAN.
void printSample(porlet::Renderer& p) {
   // The same calls serve both formats. Frills appear in text alone and the start and end calls
   // shape JSON alone, while `addAttributes` writes its row in text and its members in JSON.
   p.start();
   p.addFrills("%-6s %5s %10s %-8s %20s\n", "Fap", "Vlan", "Lif", "Name", "Packets");
   p.startDict("faps");
   for (int fap = 0; fap < 2; ++fap) {
      porlet::StringAttrInfo fapName("fapName", OutputFormat::formatText);
      fapName.setValue(fap == 0 ? "Jericho0" : "Jericho1");
      p.startDictEntry(fapName);
      p.addFrills("%s:\n", fapName.value().c_str());
      p.startSubmodel("tables");
      p.startList("rows");
      for (int row = 0; row < 2; ++row) {
         p.startListEntry();
         // Gives -1 and 0 for the first FAP and 99 and 100 for the second, so a sign, a zero and
         // different widths are covered.
         porlet::IntAttrInfo vlan("vlan", fap * 100 + row - 1);
         // Above the largest signed 32-bit number, as the packet counts are above the signed
         // 64-bit one, so a signed conversion would show as a wrong value in JSON.
         porlet::Attr32Info lif("lif", 0xdeadbeefu - static_cast<unsigned>(row));
         porlet::StringAttrInfo name("name", row == 0 ? "Et1" : "Po10");
         porlet::Attr64Info packets("packets", 0xffffffffffffffffull - static_cast<unsigned>(fap));
         p.addAttributes("%-6s %5d 0x%08x %-8s %20lu\n", fapName, vlan, lif, name, packets);
         p.startDict("byVlan");
         // The attribute's value becomes the key, as in "-1":{"tagged":false}.
         p.startDictEntry(vlan);
         p.addAttributesJson(porlet::BoolAttrInfo("tagged", row == 1));
         p.endDictEntry();
         p.endDict();
         p.endListEntry();
      }
      p.endList();
      p.endSubmodel();
      p.endDictEntry();
   }
   p.endDict();
   p.addFrills("\n");
   p.end();
}

std::string render(OutputFormat format) {
   Capture out;
   {
      // The printer is destroyed before the text is read, because its last bytes may leave the
      // buffer at destruction.
      porlet::Printer printer(out.fd(), format);
      printSample(printer);
   }
   return out.text();
}

TEST(PorletPrinter, TextIsTheFormatsFilledWithTheValues) {
   EXPECT_EQ(render(OutputFormat::formatText),
             "Fap     Vlan        Lif Name                  Packets\n"
             "Jericho0:\n"
             "Jericho0    -1 0xdeadbeef Et1      18446744073709551615\n"
             "Jericho0     0 0xdeadbeee Po10     18446744073709551615\n"
             "Jericho1:\n"
             "Jericho1    99 0xdeadbeef Et1      18446744073709551614\n"
             "Jericho1   100 0xdeadbeee Po10     18446744073709551614\n"
             "\n");
}

TEST(PorletPrinter, JsonIsCompactAndHoldsTheSameSequence) {
   const std::string out = render(OutputFormat::formatJson);
   ASSERT_FALSE(out.empty());
   EXPECT_EQ(out.back(), '\n');
   // The first whitespace found must be the final newline. This works because no name or value in
   // the sample contains a space.
   EXPECT_EQ(out.find_first_of(" \n\t\r"), out.size() - 1) << out;
   auto row = [](int vlan, unsigned lif, const char* name, std::uint64_t packets, bool tagged) {
      return json{{"fapName", vlan < 99 ? "Jericho0" : "Jericho1"},
                  {"vlan", vlan},
                  {"lif", lif},
                  {"name", name},
                  {"packets", packets},
                  {"byVlan", {{std::to_string(vlan), {{"tagged", tagged}}}}}};
   };
   const json expected = {
       {"faps",
        {{"Jericho0",
          {{"tables",
            {{"rows",
              {row(-1, 0xdeadbeef, "Et1", 0xffffffffffffffffull, false),
               row(0, 0xdeadbeee, "Po10", 0xffffffffffffffffull, true)}}}}}},
         {"Jericho1",
          {{"tables",
            {{"rows",
              {row(99, 0xdeadbeef, "Et1", 0xfffffffffffffffeull, false),
               row(100, 0xdeadbeee, "Po10", 0xfffffffffffffffeull, true)}}}}}}}}};
   // Parsed objects compare without regard to member order, so the order is checked on the raw
   // text below.
   EXPECT_EQ(json::parse(out), expected);
   // Members come in call order.
   EXPECT_LT(out.find("\"fapName\""), out.find("\"vlan\""));
   EXPECT_LT(out.find("\"name\""), out.find("\"packets\""));
}

TEST(PorletPrinter, ConfiguredAndDirectPrintersWriteTheSame) {
   for (OutputFormat format : {OutputFormat::formatText, OutputFormat::formatJson}) {
      Capture viaConfig, direct;
      {
         porlet::PrinterConfig config;
         porlet::initPrinterConfig(config, viaConfig.fd(), format);
         porlet::Printer a(config);
         printSample(a);
         // This printer gets a buffer size of 0, so equal texts also show that buffering does not
         // change what is written.
         porlet::Printer b(direct.fd(), format, true, false, true, 0);
         printSample(b);
      }
      EXPECT_EQ(viaConfig.text(), direct.text());
      EXPECT_EQ(viaConfig.text(), render(format));
   }
}

TEST(PorletPrinter, OtherFormatsWriteNothing) {
   EXPECT_EQ(render(static_cast<OutputFormat>(0)), "");
   EXPECT_EQ(render(static_cast<OutputFormat>(3)), "");
}

TEST(PorletPrinter, EmptyDocuments) {
   Capture text, js;
   {
      porlet::Printer t(text.fd(), OutputFormat::formatText);
      t.start();
      t.end();
      porlet::Printer j(js.fd(), OutputFormat::formatJson);
      j.start();
      j.startList("entries");
      j.endList();
      j.end();
   }
   EXPECT_EQ(text.text(), "");
   EXPECT_EQ(js.text(), "{\"entries\":[]}\n");
}

TEST(PorletPrinter, CountedAttributesAndJsonOnlyAttributes) {
   porlet::Attr32Info programmed("numProgrammedMembers", 2);
   porlet::Attr32Info configured("numConfiguredMembers", 3);
   porlet::IntAttrInfo vrf("teVrf", 65535);
   auto run = [&](OutputFormat format) {
      Capture out;
      {
         porlet::Printer p(out.fd(), format);
         p.start();
         p.startListEntry();  // inside an object: keyed by the empty name
         p.addAttributes("", 2, programmed, configured);  // JSON only: empty text format
         // The count takes in the first attribute and leaves out the second: text gets "2|" and
         // JSON a second numProgrammedMembers, with no numConfiguredMembers beside it.
         p.addAttributes("%u|", 1, programmed, configured);
         p.addAttributesJson(1, vrf);
         p.addAttributesJson(vrf);
         p.addFrills("%d-", 7);
         p.endListEntry();
         p.end();
      }
      return out.text();
   };
   EXPECT_EQ(run(OutputFormat::formatText), "2|7-");
   // Compared as raw text because a repeated key is written again each time, and parsing would
   // fold the repeats into one.
   EXPECT_EQ(run(OutputFormat::formatJson),
             "{\"\":{\"numProgrammedMembers\":2,\"numConfiguredMembers\":3,"
             "\"numProgrammedMembers\":2,\"teVrf\":65535,\"teVrf\":65535}}\n");
}

// The one-call forms write what the calls they stand for write: a list entry
// of attributes and prepared members in JSON, a row written in place in text.
TEST(PorletPrinter, OneCallFormsWriteWhatTheirCallsWrite) {
   porlet::StringAttrInfo name("name", "Et1");
   porlet::IntAttrInfo vlan("vlan", -1);
   // Writes at the given place and returns the place after its last byte, which is how the caller
   // learns the length; 7 is the length of "Et1 -1" and its newline.
   const auto row = [](char* at) {
      std::memcpy(at, "Et1 -1\n", 7);
      return at + 7;
   };
   auto run = [&](OutputFormat format, bool oneCall) {
      Capture out;
      {
         porlet::Printer p(out.fd(), format);
         p.start();
         // The first round adds its entry straight inside the outer object, where it gets the
         // empty name as its key; the other two each open a list of their own, so "rows" appears
         // twice.
         for (const bool inList : {false, true, true}) {
            if (inList) p.startList("rows");
            if (oneCall) {
               // This call writes in JSON alone and the next in text alone; together they match
               // the three calls of the other branch.
               p.addListEntryJson(name, vlan);
               p.addTextFrill(7, row);
            } else {
               p.startListEntry();
               p.addAttributes("%s %d\n", name, vlan);
               p.endListEntry();
            }
            if (inList) p.endList();
         }
         // The returned function holds a view, not a copy, so its text must outlive the call, as
         // string literals do.
         const auto members = [](std::string_view text) {
            return [text](char* at) { return std::copy(text.begin(), text.end(), at); };
         };
         if (oneCall) {
            p.addJsonMembers(R"("t":true,"f":false)");
            p.addSubmodelJson("sub", vlan, name);
            // In place: nothing written leaves no separator behind.
            p.addJsonMembers(0, members(""));
            // The number is room to reserve, not an exact length: these members take 6 bytes of
            // the 8, and the list entry below takes 22 of its 32.
            p.addJsonMembers(8, members(R"("n":-1)"));
            p.startList("placed");
            p.addJsonListEntry(32, members(R"("name":"Et1","vlan":-1)"));
            // An entry with no members still writes its braces, giving {}, unlike the empty member
            // call above, which leaves no trace.
            p.addJsonListEntry(0, members(""));
            p.endList();
         } else {
            p.addAttributesJson(porlet::BoolAttrInfo("t", true), porlet::BoolAttrInfo("f", false));
            p.startSubmodel("sub");
            p.addAttributesJson(vlan, name);
            p.endSubmodel();
            p.addAttributesJson(porlet::IntAttrInfo("n", -1));
            p.startList("placed");
            p.startListEntry();
            p.addAttributesJson(name, vlan);
            p.endListEntry();
            p.startListEntry();
            p.endListEntry();
            p.endList();
         }
         p.end();
      }
      return out.text();
   };
   for (const OutputFormat format : {OutputFormat::formatText, OutputFormat::formatJson})
      EXPECT_EQ(run(format, true), run(format, false)) << static_cast<int>(format);
   // Comparing the two forms would miss an error they share, so the JSON is also held against
   // fixed text.
   EXPECT_EQ(run(OutputFormat::formatJson, true),
             "{\"\":{\"name\":\"Et1\",\"vlan\":-1},\"rows\":[{\"name\":\"Et1\",\"vlan\":-1}],"
             "\"rows\":[{\"name\":\"Et1\",\"vlan\":-1}],\"t\":true,\"f\":false,\"sub\":{\"vlan\":-"
             "1,\"name\":\"Et1\"},\"n\":-1,\"placed\":[{\"name\":\"Et1\",\"vlan\":-1},{}]}\n");
}

// A close call of the wrong kind closes the innermost container, so a view
// that closes a dictionary entry with endDict still gives well-formed JSON,
// and end() closes whatever is left open.
TEST(PorletPrinter, MismatchedAndMissingClosesStayWellFormed) {
   Capture out;
   {
      porlet::Printer p(out.fd(), OutputFormat::formatJson);
      p.start();
      p.startDict("labels");
      for (int label : {100, 200}) {
         porlet::Attr32Info key("label", static_cast<unsigned>(label));
         p.startDictEntry(key);
         p.addAttributes("%11d\n", key);
         p.endDict();  // closes the entry
      }
      p.endDict();
      p.startList("open");
      p.startListEntry();
      // Three containers are open here: the entry, its list and the outer object. `end` closes
      // them from the inside out and adds the newline.
      p.end();
      p.endList();  // nothing open: nothing written
   }
   EXPECT_EQ(json::parse(out.text()),
             json::parse(R"({"labels":{"100":{"label":100},"200":{"label":200}},"open":[{}]})"));
   // Had the late `endList` written a bracket, it would stand after the newline.
   EXPECT_EQ(out.text().back(), '\n');
}

struct EscapeCase {
   const char* label;
   std::string raw;
   std::string decoded;  // what a JSON parser reads back
};

class PorletEscape : public testing::TestWithParam<EscapeCase> {};

TEST_P(PorletEscape, KeysAndValuesStayValidJson) {
   const EscapeCase& c = GetParam();
   Capture out;
   {
      porlet::Printer p(out.fd(), OutputFormat::formatJson);
      p.start();
      // The same string is used as a dictionary key and as a value, since both have to be escaped.
      porlet::StringAttrInfo intf("intf", c.raw);
      p.startDict("interfaces");
      p.startDictEntry(intf);
      p.addAttributes("%s", intf);
      p.endDictEntry();
      p.endDict();
      p.end();
   }
   const std::string text = out.text();
   json doc;
   // The parser also rejects malformed UTF-8, so parsing checks the replaced bytes as well as the
   // quotes.
   ASSERT_NO_THROW(doc = json::parse(text)) << text;
   const json& interfaces = doc.at("interfaces");
   ASSERT_EQ(interfaces.size(), 1u);
   EXPECT_EQ(interfaces.begin().key(), c.decoded);
   EXPECT_EQ(interfaces.begin()->at("intf"), c.decoded);
   // Nothing unescaped below 0x20 may reach the document.
   for (std::size_t i = 0; i + 1 < text.size(); ++i)
      EXPECT_GE(static_cast<unsigned char>(text[i]), 0x20u) << "at " << i;
}

std::string allControls() {
   std::string s;
   // Built a character at a time because the first one is NUL, where a conversion from a C string
   // would stop.
   for (int c = 0; c < 0x20; ++c) s += static_cast<char>(c);
   return s + "\x7f";
}

// The UTF-8 form of U+FFFD, the replacement character. One stands for each byte that is not part
// of a well-formed sequence: the cut-off "\xe2\x82" gives two and the surrogate's three bytes give
// three.
const std::string fffd = "\xef\xbf\xbd";

// The label becomes part of the test name, so labels must be unique and made of characters valid
// there. The literals "a\xff" and "b\x80" are kept apart because a hex escape takes in every hex
// digit after it, and b is one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PorletEscape,
    testing::Values(EscapeCase{"plain", "Ethernet1/1.10", "Ethernet1/1.10"},
                    EscapeCase{"empty", "", ""},
                    EscapeCase{"quoteBackslash", "a\"b\\c/", "a\"b\\c/"},
                    EscapeCase{"controls", allControls(), allControls()},
                    EscapeCase{"utf8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
                               "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
                    EscapeCase{"strayBytes",
                               "a\xff"
                               "b\x80",
                               "a" + fffd + "b" + fffd},
                    EscapeCase{"overlong", "\xc0\xaf", fffd + fffd},
                    EscapeCase{"surrogate", "\xed\xa0\x80", fffd + fffd + fffd},
                    EscapeCase{"truncated", "x\xe2\x82", "x" + fffd + fffd},
                    EscapeCase{"aboveMax", "\xf4\x90\x80\x80", fffd + fffd + fffd + fffd}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.label); });

// Plain text is copied eight bytes at a time: a byte needing care must be
// caught wherever it falls in or after such a run, and at any length.
TEST(PorletEscapeRuns, EveryPlaceOfAByteNeedingCare) {
   struct Care {
      std::string raw, decoded;
   };
   // The neighbours 0x1f and 0x20 lie on the two sides of the limit for escaping; 0x7f comes back
   // unchanged, the lone 0x80 is replaced and the valid two-byte sequence is kept.
   const std::vector<Care> cares = {
       {"\"", "\""}, {"\\", "\\"},     {"\x01", "\x01"}, {"\x1f", "\x1f"},
       {" ", " "},   {"\x7f", "\x7f"}, {"\x80", fffd},   {"\xc3\xa9", "\xc3\xa9"}};
   // Lengths up to 20 give two full runs of eight and a rest of four. With every position from 0
   // to the end and eight inserts, that makes 231 * 8 = 1848 documents.
   for (std::size_t length = 0; length <= 20; ++length) {
      std::string plain;
      for (std::size_t i = 0; i < length; ++i) plain += static_cast<char>('a' + i);
      for (std::size_t at = 0; at <= length; ++at) {
         for (const Care& care : cares) {
            const std::string raw = std::string(plain).insert(at, care.raw);
            const std::string decoded = std::string(plain).insert(at, care.decoded);
            Capture out;
            {
               porlet::Printer p(out.fd(), OutputFormat::formatJson);
               // There is no `start` here, yet the result has to parse as an object holding "v".
               p.addAttributes("%s", porlet::StringAttrInfo("v", raw));
               p.end();
            }
            json doc;
            ASSERT_NO_THROW(doc = json::parse(out.text())) << out.text();
            EXPECT_EQ(doc.at("v"), decoded) << "length " << length << " at " << at;
         }
      }
   }
}

// Numbers are written by our own digit writer: every length and both ends
// of each type must read back as the same value.
TEST(PorletJsonNumbers, EveryLengthAndTheExtremes) {
   std::vector<std::uint64_t> unsignedValues = {
       0, 9, 10, 99, 100, 999, 1000, 9999, 10000, std::numeric_limits<std::uint64_t>::max()};
   // Adds both sides of each power of ten, where the digit count changes, such as 99 and 100. The
   // break at 10^19 is needed because the next product would wrap to 7766279631452241920 and pass
   // the loop's condition.
   for (std::uint64_t p = 10; p <= 10000000000000000000ull; p *= 10) {
      unsignedValues.push_back(p - 1);
      unsignedValues.push_back(p);
      if (p > std::numeric_limits<std::uint64_t>::max() / 10) break;
   }
   // The 64-bit minimum has no positive counterpart in its type, so a writer that negates first
   // would overflow on it.
   const std::int64_t signedValues[] = {0,
                                        -1,
                                        -9,
                                        -10,
                                        std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max()};
   Capture out;
   {
      // The renderer is handed a pointer to the buffer, so the buffer is declared first and
      // destroyed last; its destructor sends out what is left before the text is read.
      porlet::PorletBuffer buffer(out.fd());
      porlet::RendererV2 r(OutputFormat::formatJson, &buffer);
      r.writeChar('{');
      r._addJsonListStart("u");
      for (std::uint64_t v : unsignedValues) {
         r._addJsonObjectStart();
         r._addJsonKeyValuePair("v", v);
         r._addJsonObjectEnd();
      }
      r._addJsonListEnd();
      r._addJsonListStart("s");
      for (std::int64_t v : signedValues) {
         r._addJsonObjectStart();
         r._addJsonKeyValuePair("v", v);
         r._addJsonObjectEnd();
      }
      r._addJsonListEnd();
      r._addJsonKeyValuePair("b", true);
      // `int8_t` is a character type on usual platforms, so this checks that it comes out as -128
      // and not as a character.
      r._addJsonKeyValuePair("i8", std::int8_t{-128});
      r.writeChars("}\n");
   }
   const json doc = json::parse(out.text());
   // The size is asserted first because indexing past the end of a const json array is undefined.
   ASSERT_EQ(doc.at("u").size(), unsignedValues.size());
   for (std::size_t i = 0; i < unsignedValues.size(); ++i)
      EXPECT_EQ(doc["u"][i]["v"].get<std::uint64_t>(), unsignedValues[i]);
   ASSERT_EQ(doc.at("s").size(), std::size(signedValues));
   for (std::size_t i = 0; i < std::size(signedValues); ++i)
      EXPECT_EQ(doc["s"][i]["v"].get<std::int64_t>(), signedValues[i]);
   EXPECT_EQ(doc.at("b"), true);
   EXPECT_EQ(doc.at("i8"), -128);
}

// The TPID listing's way: punctuation written straight into the buffer, the
// renderer's pairs and its first-element state for the commas.
TEST(PorletRendererV2, ListingWithOwnPunctuation) {
   struct Tpid {
      unsigned index;
      unsigned value;
   };
   const Tpid tpids[] = {{0, 0x800}, {1, 0x8100}, {255, 0}};
   auto run = [&](OutputFormat format, bool withEntries) {
      Capture out;
      {
         porlet::PorletBuffer buffer(out.fd(), porlet::PorletBuffer::defaultSize, 1);
         porlet::RendererV2 r(format, &buffer, true);
         if (r.isJson()) {
            r.writeChar('{');
            r._addJsonListStart("tpids");
         } else {
            r.writeChars("Registered TPIDs:\nIndex Value\n----- ------\n");
         }
         for (const Tpid& t : tpids) {
            // Leaves before the first entry, so the list opens and closes around nothing.
            if (!withEntries) break;
            if (r.isJson()) {
               r._addJsonObjectStart();
               // The narrow types must still print as numbers: 255 stays 255, and 0x8100 becomes
               // 33024.
               r._addJsonKeyValuePair("index", static_cast<std::uint8_t>(t.index));
               r._addJsonKeyValuePair("value", static_cast<std::uint16_t>(t.value));
               r._addJsonObjectEnd();
            } else {
               r.buffer().printf("%5u", t.index);
               // Padded to three, "0x" gets one blank in front, which separates the columns, as in
               // "1 0x8100".
               r.writeString("0x", 3);
               r.buffer().printf("%04x\n", t.value);
            }
         }
         if (r.isJson()) {
            r._addJsonListEnd();
            r.writeChars("}\n");
         }
      }
      return out.text();
   };
   EXPECT_EQ(run(OutputFormat::formatText, true),
             "Registered TPIDs:\nIndex Value\n----- ------\n"
             "    0 0x0800\n    1 0x8100\n  255 0x0000\n");
   EXPECT_EQ(run(OutputFormat::formatJson, true),
             "{\"tpids\":[{\"index\":0,\"value\":2048},{\"index\":1,\"value\":33024},"
             "{\"index\":255,\"value\":0}]}\n");
   EXPECT_EQ(run(OutputFormat::formatJson, false), "{\"tpids\":[]}\n");
}

TEST(PorletRendererV2, WithoutABufferWritesNothing) {
   porlet::RendererV2 r(OutputFormat::formatJson, nullptr);
   r.start();
   r.addAttributes("%d", porlet::IntAttrInfo("i", 1));
   r.writeString("0x", 5);
   r._addJsonKeyValuePair("k", "v");
   r.end();
   r.close();
   // Even without a buffer, `buffer()` returns one that can be asked, and its error reads as a bad
   // descriptor.
   EXPECT_EQ(r.buffer().writeError(), EBADF);
}

TEST(PorletRendererV2, WriteStringJustifies) {
   struct Case {
      std::string_view text;
      // A least width: "0x" in 5 gets three fill characters, and text as long as the width or
      // longer is written whole.
      std::size_t width;
      porlet::Justify justify;
      // Goes on the side away from the text's edge, so "7" right-justified in 4 with '0' gives
      // "0007".
      char fill;
      std::string expected;
   };
   const Case cases[] = {
       {"0x", 5, porlet::Justify::right, ' ', "   0x"},
       {"0x", 2, porlet::Justify::right, ' ', "0x"},
       {"0x", 0, porlet::Justify::right, ' ', "0x"},
       {"12345", 3, porlet::Justify::right, ' ', "12345"},  // never cut
       {"Et1", 6, porlet::Justify::left, ' ', "Et1   "},
       {"7", 4, porlet::Justify::right, '0', "0007"},
       {"", 3, porlet::Justify::left, '.', "..."},
   };
   for (const Case& c : cases) {
      Capture out;
      {
         porlet::PorletBuffer buffer(out.fd());
         porlet::RendererV2 r(OutputFormat::formatText, &buffer);
         r.writeString(c.text, c.width, c.justify, c.fill);
      }
      EXPECT_EQ(out.text(), c.expected) << c.text << " in " << c.width;
   }
}

}  // namespace
