/*
 * Runs addTextJsonHex over a table of byte and 32-bit values and compares what the renderer wrote
 * with the expected text. The variant in each row lets one test body instantiate the template for
 * both integer types. Output passes through a PorletBuffer into a memory file, which is read back
 * after the buffer's block has ended.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "VelkTunnel/tunnel_views/HexCell.h"
#include "porlet/PorletBuffer.h"
#include "porlet/Renderer.h"
#include "support/ViewRun.h"

namespace {

struct HexCase {
   const char* name;
   std::variant<std::uint8_t, std::int32_t> value;
   // Blanks in text are the width less 4: width 7 puts three before 0x0a, and width 5 still puts
   // one before the longer 0x12345.
   std::uint32_t width;
   Agent::OutputFormat format;
   std::string expected;
};

class HexCell : public testing::TestWithParam<HexCase> {};

TEST_P(HexCell, WritesTheCellOfItsFormat) {
   const HexCase& c = GetParam();
   velktest::MemfdOutput out;
   {
      porlet::PorletBuffer buffer(out.fd(), 4096, 0);
      porlet::RendererV2 renderer(c.format, &buffer, true);
      std::visit(
          [&](auto v) {
             // decltype(v) hands over the row's own type, so -1 prints as 0xffffffff in text and
             // stays -1 in JSON.
             Hardware::VelkTunnel::addTextJsonHex<decltype(v), 2>(&renderer, c.width, "k", v);
          },
          c.value);
   }
   EXPECT_EQ(out.contents(), c.expected);
}

constexpr auto text = Agent::OutputFormat::formatText;
constexpr auto json = Agent::OutputFormat::formatJson;

INSTANTIATE_TEST_SUITE_P(
    AddTextJsonHex, HexCell,
    testing::Values(
        HexCase{"Byte10Width7", std::uint8_t{10}, 7, text, "   0x0a"},
        HexCase{"Byte255Width9", std::uint8_t{255}, 9, text, "     0xff"},
        HexCase{"Int0Width5", std::int32_t{0}, 5, text, " 0x00"},
        HexCase{"FiveDigitsOverflowTheColumn", std::int32_t{74565}, 5, text, " 0x12345"},
        HexCase{"MinusOneIsItsUnsignedPattern", std::int32_t{-1}, 5, text, " 0xffffffff"},
        HexCase{"NarrowWidthHasNoBlanks", std::uint8_t{1}, 4, text, "0x01"},
        HexCase{"ByteJson", std::uint8_t{255}, 9, json, R"("k":255)"},
        HexCase{"MinusOneJson", std::int32_t{-1}, 5, json, R"("k":-1)"},
        HexCase{"OtherFormatWritesNothing", std::uint8_t{10}, 7,
                static_cast<Agent::OutputFormat>(3), ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
