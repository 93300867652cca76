/*
 * Runs the showTpid view over small TPID configurations and compares the complete output with the
 * expected listing. Each row of the parameterised suite holds a TPID list, a format byte and the
 * expected output; configOf builds the configuration, showTpid passes it to the view, and the test
 * body compares text exactly or JSON as a document. Separate tests pin the view's field number and
 * its entry trace.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "support/TraceCapture.h"
#include "support/ViewRun.h"

namespace {

using Hardware::Velk::GlobalTpidInfo;
using Hardware::Velk::GlobalTpidProfileConfig;

// Runs showTpid (operation 10 with the format byte) as a host does.
velktest::ViewResult showTpid(const GlobalTpidProfileConfig::PtrConst& config,
                              std::uint8_t format) {
   velktest::Params p;
   p.globalTpidProfileConfig = config;
   return velktest::ViewRun(p).call("showTpid", format);
}

TEST(ShowTpid, IsField238) {
   const auto field = velktest::ViewRun::field("showTpid");
   // Ends the test when the name is not found, so the empty optional is not dereferenced.
   ASSERT_TRUE(field.has_value());
   EXPECT_EQ(field->fieldId(), 238);
}

GlobalTpidProfileConfig::PtrConst configOf(const std::vector<GlobalTpidInfo>& tpids) {
   auto c = Pindle::make<GlobalTpidProfileConfig>();
   // Entries are filed under the TPID value, not the index, so the index order of the listing has
   // to come from the view.
   for (const GlobalTpidInfo& t : tpids) c->tpidInfoIs(t.tpid, t);
   return c;
}

const std::string header = "Registered TPIDs:\nIndex Value\n----- ------\n";

struct TpidCase {
   // Becomes part of the test name, so it must be unique and made of letters, digits and
   // underscores only.
   const char* name;
   std::optional<std::vector<GlobalTpidInfo>> tpids;  // nullopt: no configuration handed in
   std::uint8_t format;
   std::string expected;  // text bytes, or the JSON document for format 2
};

class TpidListing : public testing::TestWithParam<TpidCase> {};

TEST_P(TpidListing, PrintsTheRegisteredTpidsByIndex) {
   // A missing list becomes a null configuration, which must print the same as an empty one: the
   // bare header, or an empty JSON array.
   const TpidCase& c = GetParam();
   const velktest::ViewResult r = showTpid(c.tpids ? configOf(*c.tpids) : nullptr, c.format);
   // Checked for every format, so a format that prints nothing still has to finish normally.
   EXPECT_EQ(r.code, Pindle::Res::done);
   if (c.format == 2) {
      EXPECT_TRUE(velktest::compactJsonEq(r.output, c.expected));
   } else {
      EXPECT_EQ(r.output, c.expected);
   }
}

// Text shows the index right-aligned to five columns and the value as four hex digits, so 0x800
// prints as 0x0800; JSON carries the value as a number, so 0x88a8 becomes 34984. In
// IndexBeatsValueOrder, 0x9100 at index 1 comes before 0x8100 at index 3, which sorting by value
// would reverse.
INSTANTIATE_TEST_SUITE_P(
    ShowTpid, TpidListing,
    testing::Values(
        TpidCase{"EmptyText", std::vector<GlobalTpidInfo>{}, 1, header},
        TpidCase{"EmptyJson", std::vector<GlobalTpidInfo>{}, 2, R"({"tpids":[]})"},
        TpidCase{"NoConfigText", std::nullopt, 1, header},
        TpidCase{"NoConfigJson", std::nullopt, 2, R"({"tpids":[]})"},
        TpidCase{"IndexesOutOfOrderText",
                 std::vector<GlobalTpidInfo>{{0x9100, 2}, {0x88a8, 0}, {0x8100, 1}}, 1,
                 header + "    0 0x88a8\n    1 0x8100\n    2 0x9100\n"},
        TpidCase{"IndexesOutOfOrderJson",
                 std::vector<GlobalTpidInfo>{{0x9100, 2}, {0x88a8, 0}, {0x8100, 1}}, 2,
                 R"({"tpids":[{"index":0,"value":34984},{"index":1,"value":33024},)"
                 R"({"index":2,"value":37120}]})"},
        TpidCase{"IndexBeatsValueOrder", std::vector<GlobalTpidInfo>{{0x8100, 3}, {0x9100, 1}}, 1,
                 header + "    1 0x9100\n    3 0x8100\n"},
        TpidCase{"Tpid8100AtIndex1Text", std::vector<GlobalTpidInfo>{{0x8100, 1}}, 1,
                 header + "    1 0x8100\n"},
        TpidCase{"Tpid8100AtIndex1Json", std::vector<GlobalTpidInfo>{{0x8100, 1}}, 2,
                 R"({"tpids":[{"index":1,"value":33024}]})"},
        TpidCase{"ZeroPadded", std::vector<GlobalTpidInfo>{{0x800, 4}, {0, 5}}, 1,
                 header + "    4 0x0800\n    5 0x0000\n"},
        TpidCase{"LargestIndex", std::vector<GlobalTpidInfo>{{0x88a8, 255}}, 1,
                 header + "  255 0x88a8\n"},
        TpidCase{"Format3PrintsNothing", std::vector<GlobalTpidInfo>{{0x8100, 1}}, 3, ""},
        TpidCase{"Format0PrintsNothing", std::vector<GlobalTpidInfo>{{0x8100, 1}}, 0, ""}),
    [](const testing::TestParamInfo<TpidCase>& i) { return std::string(i.param.name); });

TEST(ShowTpid, TracesItsEntryWithTheFormatAtLevel7) {
   velktest::TraceCapture trace("VelkTunnelCli/7");
   showTpid(nullptr, 2);
   // Has to stop the test on a mismatch, because the next line indexes the first entry.
   ASSERT_EQ(trace.lines().size(), 1u);
   EXPECT_EQ(trace.lines()[0], "7 showTpid output format: formatJson");
}

}  // namespace
