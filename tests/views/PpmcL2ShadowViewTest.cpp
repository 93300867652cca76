/*
 * Runs the showLabelSharingPpmcL2Shadow view on tables built in memory and compares what it
 * prints, for two FAP types and for missing, damaged or unbound tables. A table image goes into a
 * ShadowChunkWriter, the chunk into a Switch, and a ViewRun is built on the switch's parameters;
 * doInit has to succeed before the view finds the table. The parameterised cases use the
 * platform's own printer, while the fixture near the end installs a double that can interrupt or
 * throw halfway through an entry. Use counts taken before a call and compared after it show that
 * table and printer are released.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Hardware/Velk/HwTableWriter.h"
#include "Hardware/Velk/PpmcLabelSharingCliHelper.h"
#include "Hardware/Velk/PpmcTableWriter.h"
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"
#include "porlet/SigIntException.h"
#include "support/ShadowFixture.h"
#include "support/TraceCapture.h"
#include "support/ViewRun.h"

namespace {

using Hardware::Velk::FapType;
using Hardware::Velk::fapTypeJericho;
using Hardware::Velk::fapTypeJericho2;
using Hardware::Velk::HwTableWriter;
using Hardware::Velk::PpmcEntry;
using Hardware::Velk::PpmcLabelSharingCliHelper;
using Hardware::Velk::PpmcTable;
using Hardware::Velk::PpmcTableWriter;
using Hardware::VelkTunnel::ShadowChunkWriter;

constexpr std::uint8_t text = 1, json = 2;
const std::string header = "  FAP   Index        Key   QoS   ACL   PBR\n";

// The words are copied as they lie in memory, in the byte order of the host, four bytes each. This
// allows bit patterns that the structured entry builder would not produce.
std::vector<std::byte> wordBytes(std::vector<std::uint32_t> words) {
   std::vector<std::byte> b(4 * words.size());
   std::memcpy(b.data(), words.data(), b.size());
   return b;
}

// FAP 2 listed before FAP 0, an index used on both, an invalid entry between
// valid ones, and raw words with bits outside the fields set.
std::vector<std::byte> mixedTable() {
   HwTableWriter w(Hardware::Velk::ppmcEntrySize, 8);
   // The largest value of each field, to show that the key prints as 4294967295 and the labels as
   // 65535 rather than as negative numbers. This FAP is written first but must come out last.
   w.entryIs(2, 5, Hardware::Velk::ppmcEntryBytes({true, 0xffffffff, 0xffff, 0xffff, 0xffff}));
   w.entryIs(0, 5, Hardware::Velk::ppmcEntryBytes({true, 0x1000, 5, 17, 2}));
   // Valid bit clear, every other bit set: skipped.
   w.entryIs(0, 6, wordBytes({0xfffffffe, 0x1001, 6, 0}));
   // Bit 0 set among others; the high half of word 3 is not a field.
   w.entryIs(0, 7, wordBytes({0x80000003, 0x1002, 0x00020001, 0xffff0007}));
   return w.data();
}

// A header claiming more entries than the chunk holds.
std::vector<std::byte> entriesBeyondTheChunk() {
   HwTableWriter w(Hardware::Velk::ppmcEntrySize, 4);
   w.entryIs(0, 1, Hardware::Velk::ppmcEntryBytes({true, 1, 1, 1, 1}));
   // Only the header is false; the entry at index 1 is valid and inside the chunk. It must not be
   // printed either, since the table is refused as a whole. At four words an entry, 2^30 entries
   // come to 2^34 bytes, which wraps to 0 in 32 bits, so a size check in that width would let the
   // table pass.
   Hardware::Velk::HwTableHeader h = w.header();
   h.entriesPerFap = 1u << 30;
   return w.data(h);
}

// The directory names FAP 1 twice (the second time over an array of zeros):
// its first array holds, and is printed once.
std::vector<std::byte> fapListedTwice() {
   HwTableWriter w(Hardware::Velk::ppmcEntrySize, 2);
   w.entryIs(1, 0, Hardware::Velk::ppmcEntryBytes({true, 7, 1, 2, 3}));
   // Adds a second FAP with no entries, which reserves its array of zeros. The copy below then
   // overwrites the second four-byte id of the directory, just past the header, turning 3 into 1.
   w.fapIs(3);
   std::vector<std::byte> d = w.data();
   const std::uint32_t again = 1;
   std::memcpy(d.data() + Hardware::Velk::hwTableHeaderSize + 4, &again, 4);
   return d;
}

// One run of the view. An empty expected string means that not one byte is printed, which differs
// from the empty forms: a heading in text, an empty dictionary in JSON.
struct PpmcCase {
   const char* name;
   FapType fapType;
   std::function<std::vector<std::byte>()> ppmc;  // null: the chunk has no "ppmc" table
   std::uint8_t format;
   std::string expected;  // text bytes, or the JSON document
   bool withStatus = true;
   bool doInit = true;
};

class PpmcView : public testing::TestWithParam<PpmcCase> {};

TEST_P(PpmcView, PrintsTheValidEntriesOfEveryFap) {
   const PpmcCase& c = GetParam();
   velktest::Switch sw(c.fapType, {0, 1, 2});
   ShadowChunkWriter chunk;
   // Without a table function the chunk is still published but has no "ppmc" table, which is the
   // unbound case.
   if (c.ppmc) chunk.tableIs("ppmc", c.ppmc());
   sw.chunkIs(chunk);
   // The status is cleared before the run is built from these parameters, so the view never sees
   // it.
   if (!c.withStatus) sw.params.velkSystemStatus = nullptr;
   velktest::ViewRun run(sw.params);
   // Initialisation has to succeed even when the table is absent or its header is false; those
   // faults show up only as an empty listing.
   if (c.doInit) {
      ASSERT_TRUE(run.entity().doInit());
   }
   const velktest::ViewResult r = run.call("showLabelSharingPpmcL2Shadow", c.format);
   EXPECT_EQ(r.code, Pindle::Res::done);
   // Jericho prints nothing at all in JSON, not even braces, so an empty expectation goes to the
   // plain comparison instead of the JSON one.
   if (c.format == json && !c.expected.empty()) {
      EXPECT_TRUE(velktest::compactJsonEq(r.output, c.expected));
      // Byte for byte too: a parser keeps one of two equal keys and would pass them.
      EXPECT_EQ(r.output, c.expected + "\n");
   } else {
      EXPECT_EQ(r.output, c.expected);
   }
}

const std::string emptyJson = R"({"ppmcEntries":{}})";

INSTANTIATE_TEST_SUITE_P(
    ShowLabelSharingPpmcL2Shadow, PpmcView,
    testing::Values(
        PpmcCase{"JerichoText", fapTypeJericho, mixedTable, text, ""},
        PpmcCase{"JerichoJson", fapTypeJericho, mixedTable, json, ""},
        PpmcCase{"MixedText", fapTypeJericho2, mixedTable, text,
                 header + "    0       5 0x00001000     5    17     2\n"
                          "    0       7 0x00001002     1     2     7\n"
                          "    2       5 0xffffffff 65535 65535 65535\n"},
        PpmcCase{"MixedJson", fapTypeJericho2, mixedTable, json,
                 R"({"ppmcEntries":{)"
                 R"("0:5":{"fap":0,"index":5,"key":4096,"qosLabel":5,"aclLabel":17,"pbrLabel":2},)"
                 R"("0:7":{"fap":0,"index":7,"key":4098,"qosLabel":1,"aclLabel":2,"pbrLabel":7},)"
                 R"("2:5":{"fap":2,"index":5,"key":4294967295,"qosLabel":65535,)"
                 R"("aclLabel":65535,"pbrLabel":65535}}})"},
        PpmcCase{"FapListedTwiceOnce", fapTypeJericho2, fapListedTwice, json,
                 R"({"ppmcEntries":{"1:0":{"fap":1,"index":0,"key":7,"qosLabel":1,)"
                 R"("aclLabel":2,"pbrLabel":3}}})"},
        PpmcCase{"NoValidEntryText", fapTypeJericho2,
                 [] {
                    PpmcTableWriter w(16);
                    // The labels and key are not zero, so only the cleared valid flag can keep
                    // this entry out of the listing.
                    w.entryIs(0, 3, {false, 9, 9, 9, 9});
                    return w.data();
                 },
                 text, header},
        PpmcCase{"NoValidEntryJson", fapTypeJericho2,
                 [] {
                    PpmcTableWriter w(16);
                    w.entryIs(0, 3, {false, 9, 9, 9, 9});
                    return w.data();
                 },
                 json, emptyJson},
        PpmcCase{"UnboundText", fapTypeJericho2, nullptr, text, header},
        PpmcCase{"UnboundJson", fapTypeJericho2, nullptr, json, emptyJson},
        PpmcCase{"EntriesBeyondTheChunk", fapTypeJericho2, entriesBeyondTheChunk, json, emptyJson},
        PpmcCase{"NoDoInitText", fapTypeJericho2, mixedTable, text, header, true, false},
        PpmcCase{"NoDoInitJson", fapTypeJericho2, mixedTable, json, emptyJson, true, false},
        PpmcCase{"NoStatusJson", fapTypeJericho2, mixedTable, json, emptyJson, false, false},
        PpmcCase{"Format3PrintsNothing", fapTypeJericho2, mixedTable, 3, ""}),
    [](const testing::TestParamInfo<PpmcCase>& i) { return std::string(i.param.name); });

// Ties the view's name to its field number. The ASSERT stops the test before an empty optional is
// dereferenced.
TEST(ShowLabelSharingPpmcL2Shadow, IsField207) {
   const auto field = velktest::ViewRun::field("showLabelSharingPpmcL2Shadow");
   ASSERT_TRUE(field.has_value());
   EXPECT_EQ(field->fieldId(), 207);
}

// A table a host assigned null through field 253 after doInit is an empty one.
TEST(ShowLabelSharingPpmcL2Shadow, NullAssignedTableIsEmpty) {
   velktest::Switch sw(fapTypeJericho2);
   ShadowChunkWriter chunk;
   chunk.tableIs("ppmc", mixedTable());
   sw.chunkIs(chunk);
   velktest::ViewRun run(sw.params);
   ASSERT_TRUE(run.entity().doInit());
   // Proves that the table was there after doInit, so the empty result below is due to the null
   // assignment alone.
   ASSERT_TRUE(run.entity().ppmcShadow());
   run.entity().ppmcShadowIs(nullptr);
   EXPECT_TRUE(
       velktest::compactJsonEq(run.call("showLabelSharingPpmcL2Shadow", json).output, emptyJson));
}

// The platform's printer holds the table only for the call.
TEST(ShowLabelSharingPpmcL2Shadow, ReleasesThePrinterOfTheTable) {
   velktest::Switch sw(fapTypeJericho2);
   ShadowChunkWriter chunk;
   chunk.tableIs("ppmc", mixedTable());
   sw.chunkIs(chunk);
   velktest::ViewRun run(sw.params);
   ASSERT_TRUE(run.entity().doInit());
   // The test's own reference is taken before the count is read, so it is part of the baseline. A
   // printer that outlived the call would leave the count one higher.
   const PpmcTable::Ptr table = run.entity().ppmcShadow();
   const std::uint32_t uses = table->useCount();
   for (const std::uint8_t format : {text, json}) {
      EXPECT_FALSE(run.call("showLabelSharingPpmcL2Shadow", format).output.empty());
      EXPECT_EQ(table->useCount(), uses);
   }
}

// Jericho prints no table but still traces, so the line does not depend on the FAP type. No chunk
// and no doInit are needed for it.
TEST(ShowLabelSharingPpmcL2Shadow, TracesItsEntryOnceAtLevel7) {
   for (const FapType fapType : {fapTypeJericho, fapTypeJericho2}) {
      // Created before the view runs and anew for each type, so each pass counts its own lines
      // only.
      velktest::TraceCapture trace("VelkTunnelCli/7");
      velktest::Switch sw(fapType);
      velktest::ViewRun(sw.params).call("showLabelSharingPpmcL2Shadow", json);
      ASSERT_EQ(trace.lines().size(), 1u) << fapType;
      EXPECT_EQ(trace.lines()[0], "7 showLabelSharingPpmcL2Shadow output format: formatJson");
   }
}

// A stand-in for the platform's printer: writes one entry, then does what the
// test asks.
struct HelperDouble : PpmcLabelSharingCliHelper {
   using PpmcLabelSharingCliHelper::PpmcLabelSharingCliHelper;
   // Must be set before the view is called, as calling an empty std::function throws
   // std::bad_function_call.
   std::function<void()> then;
   void printLabelSharingPpmcHelper(porlet::Printer& printer) const override {
      printer.startDictEntry(porlet::StringAttrInfo("entry", "d"));
      printer.addAttributes("%u\n", porlet::Attr32Info("n", 1));
      // Runs while the dictionary entry is still open, so an interrupt or exception raised here
      // leaves the JSON without its closing braces.
      then();
      printer.endDictEntry();
   }
};

// Puts the double in the factory's place for one test; records the table it was given.
class PpmcHelperDouble : public testing::Test {
protected:
   void SetUp() override {
      // The chunk is empty, yet the entity has a table object after doInit. An unbound table is
      // enough, because the double does not read it.
      sw.chunkIs(ShadowChunkWriter());
      ASSERT_TRUE(run.entity().doInit());
      table = run.entity().ppmcShadow();
      ASSERT_TRUE(table);
      previous =
          Hardware::Velk::ppmcLabelSharingCliHelperMakerIs([this](const PpmcTable::PtrConst& t) {
             given = t.ptr();
             return PpmcLabelSharingCliHelper::Ptr(helper);
          });
      // Read last, when the fixture holds its own references and the maker is installed, so that
      // what the call adds is the only possible difference.
      tableUses = table->useCount();
      helperUses = helper->useCount();
   }
   // The maker is shared by the whole process and its lambda captures this fixture. Left in place,
   // it would be called with a dangling pointer by later tests.
   void TearDown() override { Hardware::Velk::ppmcLabelSharingCliHelperMakerIs(previous); }

   void expectReleased() {
      EXPECT_EQ(given, table.ptr());
      EXPECT_EQ(table->useCount(), tableUses);
      EXPECT_EQ(helper->useCount(), helperUses);
   }

   velktest::Switch sw{fapTypeJericho2};
   // Declared after the switch because it is initialised from the switch's parameters.
   velktest::ViewRun run{sw.params};
   PpmcTable::Ptr table;
   Pindle::Ptr<HelperDouble> helper = Pindle::make<HelperDouble>(nullptr);
   Hardware::Velk::PpmcLabelSharingCliHelperMaker previous;
   // A raw pointer, since a counted one would keep a reference to the table and upset the
   // comparison of use counts.
   const PpmcTable* given = nullptr;
   std::uint32_t tableUses = 0, helperUses = 0;
};

// The text output has no heading, so that line comes from the replaced printer, while the outer
// "ppmcEntries" member comes from the view. The message follows directly after whatever was
// already written; nothing closes the open JSON first.
TEST_F(PpmcHelperDouble, InterruptEndsTheViewWithTheAbortingLine) {
   helper->then = [] { porlet::interrupt::raise(); };
   for (const auto& [format, written] :
        {std::pair{json, std::string(R"({"ppmcEntries":{"d":{"n":1)")},
         std::pair{text, std::string("1\n")}}) {
      SCOPED_TRACE(format);
      const velktest::ViewResult r = run.call("showLabelSharingPpmcL2Shadow", format);
      EXPECT_EQ(r.code, Pindle::Res::done);
      EXPECT_EQ(r.output, written + "aborting output interrupted by the user\n");
      expectReleased();
   }
}

// Unlike the interrupt, this exception is not turned into a message and a result: it reaches the
// caller. The output is therefore read from the run itself, and it stops at the open entry.
TEST_F(PpmcHelperDouble, AnotherExceptionLeavesWithTheHelperReleased) {
   helper->then = [] { throw std::runtime_error("helper failed"); };
   try {
      run.call("showLabelSharingPpmcL2Shadow", json);
      ADD_FAILURE() << "the exception did not leave the view";
   } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "helper failed");
   }
   EXPECT_EQ(run.out().contents(), R"({"ppmcEntries":{"d":{"n":1)");
   expectReleased();
}

TEST_F(PpmcHelperDouble, NormalEndClosesTheDictionary) {
   // Does nothing, but has to be there for the double to call. The entry is then closed by the
   // double and the dictionary and outer object by the view.
   helper->then = [] {};
   EXPECT_TRUE(velktest::compactJsonEq(run.call("showLabelSharingPpmcL2Shadow", json).output,
                                       R"({"ppmcEntries":{"d":{"n":1}}})"));
   expectReleased();
}

}  // namespace
