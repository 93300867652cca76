#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Hardware/Velk/GlobalTpidProfileConfig.h"
#include "VelkTunnel/Cli/CliModule.h"
#include "Vorn/Trace.h"
#include "support/CliHelperFixture.h"

namespace {

using Hardware::Velk::GlobalTpidInfo;
using Hardware::Velk::GlobalTpidProfileConfig;

// The entity prints on a temporary file, which the test reads back.
class TpidOutput {
public:
   TpidOutput() : file_(std::tmpfile()) {}
   ~TpidOutput() {
      if (file_) std::fclose(file_);
   }
   TpidOutput(const TpidOutput&) = delete;
   TpidOutput& operator=(const TpidOutput&) = delete;

   int fd() const { return fileno(file_); }
   std::string text() const {
      std::string out;
      char buf[4096];
      ssize_t n;
      off_t at = 0;
      while ((n = pread(fd(), buf, sizeof buf, at)) > 0) {
         out.append(buf, static_cast<std::size_t>(n));
         at += n;
      }
      return out;
   }

private:
   std::FILE* file_;
};

// Runs field 238 with operation 10 and the format byte, as a host does.
std::string showTpidThroughDispatcher(const GlobalTpidProfileConfig::PtrConst& config,
                                      std::uint8_t format, std::uint8_t* resultCode = nullptr) {
   TpidOutput out;
   velktest::Params p;
   p.outputFileDescriptor = out.fd();
   p.globalTpidProfileConfig = config;
   auto entity = p.create();
   auto field = Pindle::Inspect::member(Hardware::VelkTunnel::cliHelperType, "showTpid");
   EXPECT_TRUE(field.has_value());
   if (!field) return {};
   EXPECT_EQ(field->fieldId(), 238);
   void* args[] = {&format};
   std::uint8_t code = Pindle::Inspect::inspectOperation(nullptr, entity.ptr(), *field,
                                                         Pindle::Op::call, nullptr, args);
   if (resultCode) *resultCode = code;
   return out.text();
}

GlobalTpidProfileConfig::PtrConst configOf(const std::vector<GlobalTpidInfo>& tpids) {
   auto c = Pindle::make<GlobalTpidProfileConfig>();
   for (const GlobalTpidInfo& t : tpids) c->tpidInfoIs(t.tpid, t);
   return c;
}

const std::string header = "Registered TPIDs:\nIndex Value\n----- ------\n";

struct TpidCase {
   const char* name;
   std::optional<std::vector<GlobalTpidInfo>> tpids;  // nullopt: no configuration handed in
   std::uint8_t format;
   std::string expected;  // text bytes, or the JSON document for format 2
};

class TpidListing : public testing::TestWithParam<TpidCase> {};

TEST_P(TpidListing, PrintsTheRegisteredTpidsByIndex) {
   const TpidCase& c = GetParam();
   std::uint8_t code = 99;
   std::string out =
       showTpidThroughDispatcher(c.tpids ? configOf(*c.tpids) : nullptr, c.format, &code);
   EXPECT_EQ(code, Pindle::Res::done);
   if (c.format == 2) {
      ASSERT_FALSE(out.empty());
      EXPECT_EQ(out.back(), '\n');
      EXPECT_EQ(out.find_first_of(" \t\r"), std::string::npos) << out;
      EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
      EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json::parse(c.expected));
   } else {
      EXPECT_EQ(out, c.expected);
   }
}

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
   std::vector<std::string> lines;
   Vorn::traceSinkIs([&](const Vorn::TraceHandle& h, unsigned level, std::string_view text) {
      if (h.name() == "VelkTunnelCli")
         lines.push_back(std::to_string(level) + " " + std::string(text));
   });
   Vorn::traceConfigIs("VelkTunnelCli/7");
   showTpidThroughDispatcher(nullptr, 2);
   Vorn::traceConfigIs("");
   Vorn::traceSinkIs(nullptr);
   ASSERT_EQ(lines.size(), 1u);
   EXPECT_EQ(lines[0], "7 showTpid output format: formatJson");
}

}  // namespace
