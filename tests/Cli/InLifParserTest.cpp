// The InLIF field parser: values come from the TCAM database's qualifiers,
// never from the layout's own widths and offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "VelkTunnel/Cli/CommandVariant.h"
#include "VelkTunnel/Cli/InLifParser.h"
#include "VelkTunnel/Cli/SortIndicesByIntf.h"
#include "Vorn/ValueText.h"
#include "support/InLifLayouts.h"
#include "support/TraceCapture.h"

namespace {

using Hardware::VelkTunnel::LabelSharing::InLifAdditionalData;
using Hardware::VelkTunnel::LabelSharing::InLifField;
using Hardware::VelkTunnel::LabelSharing::InLifParser;
using VelkTcam::InLifFeatureType;

InLifFeatureType ft(unsigned n) {
   return static_cast<InLifFeatureType>(n);
}

// A qualifier is listed as feature type, bit offset and width: {24, 70, 10} puts type 24 at bit
// 70, ten bits wide.
VelkTcam::InLifData layout(const std::vector<velktest::Qual>& quals) {
   return velktest::inLifLayout(quals);
}
VelkTcam::InLifData defaultLayout() {
   return velktest::defaultInLifLayout();
}

TEST(InLifParser, DecodesByQualifier) {
   struct Case {
      const char* what;
      std::uint64_t payload;
      VelkTcam::InLifData data;
      InLifAdditionalData want;
   };
   // Decoding puts 0x800 into policerIdxMeterB even for payload 0, so the expected results start
   // from that and not from a plain default value.
   InLifAdditionalData zeros;
   zeros.policerIdxMeterB = 0x800;
   InLifAdditionalData macl = zeros;
   macl.macl = 0xffff;
   // Bits 44 to 55 of this payload are set, a 12-bit 0xfff. Meter B drops the lowest bit, leaving
   // 0x7ff, and adds 0x800.
   macl.policerIdxMeterB = 0x800 | (0xfff >> 1);
   macl.sflowSubintf = 1;
   macl.l2PF = 0x10;   // bit 41 of bits 37..41
   macl.pbr = 0x7800;  // bits 41..44 of bits 30..44
   InLifAdditionalData meters111 = zeros;
   // Bit 0 says whether the meter is valid. From 0b111 meter A drops two low bits, 7 >> 2 = 1,
   // while meter B drops one, 7 >> 1 = 3, and adds 0x800.
   meters111.policerIdxMeterA = 1;
   meters111.policerIdxMeterB = 0x803;
   // Bit 0 of 0b110 is clear, so the higher bits are ignored: meter A is 0 and meter B keeps just
   // 0x800.
   InLifAdditionalData meters110 = zeros;
   InLifAdditionalData none;
   none.policerIdxMeterB = 0x800;
   InLifAdditionalData wrapped = zeros;
   // The offset wraps at the 64 bits of the payload, 70 - 64 = 6, and 0xfc0 >> 6 is 0x3f.
   wrapped.ipv4 = 0x3f;  // offset 70 reads as offset 6
   const Case cases[] = {
       {"payload 0", 0, defaultLayout(), zeros},
       // Bits 41 to 63 set: macl's 19-bit qualifier at 45 gives 0x7ffff, kept 0xffff.
       {"offset 45, 19-bit mask", ~std::uint64_t{0} << 41, defaultLayout(), macl},
       {"meters 0b111", 0b111, layout({{15, 0, 18}, {13, 0, 12}}), meters111},
       {"meters 0b110", 0b110, layout({{15, 0, 18}, {13, 0, 12}}), meters110},
       {"no qualifiers", ~std::uint64_t{0}, VelkTcam::InLifData(), none},
       {"offset 70", 0xfc0, layout({{24, 70, 10}}), wrapped},
   };
   const InLifParser parser = InLifParser::inLifParser();
   for (const Case& c : cases) {
      EXPECT_EQ(parser.parse(c.payload, c.data), c.want) << c.what;
   }
}

TEST(InLifParser, LayoutWidthAndOffsetHaveNoEffectFeatureTypeHas) {
   const std::uint64_t payload = 0x0123456789abcdefull;
   const InLifParser base = InLifParser::inLifParser();
   const InLifAdditionalData want = base.parse(payload, defaultLayout());
   InLifParser moved = base;
   // These values would pick other bits if parse used them. The feature types stay the same, so
   // the same qualifiers are found and the result is equal.
   moved.ipv4.width = 3;
   moved.ipv4.offset = 40;
   moved.qos.offset = 0;
   EXPECT_EQ(moved.parse(payload, defaultLayout()), want);
   InLifParser swapped = base;
   // Type 25 is the one the built-in ipv6 field looks up, so ipv4 now decodes to the ipv6 value
   // although its own width and offset are unchanged.
   swapped.ipv4.lifFeatureType = ft(25);
   EXPECT_EQ(swapped.parse(payload, defaultLayout()).ipv4, want.ipv6);
}

TEST(InLifParser, MissingQualifierTracesPerField) {
   // The capture has to exist before the decode, or the message would already be gone when has()
   // looks for it.
   velktest::TraceCapture trace;
   const InLifField f{10, 0, ft(24)};
   EXPECT_EQ(f.parse(~std::uint64_t{0}, VelkTcam::InLifData()), 0u);
   EXPECT_TRUE(trace.has("8 Qualifier not found for feature: inLifV4 , displaying 0."));
   // With no qualifier the raw value counts as 0, so meter B is left with its 0x800 alone.
   EXPECT_EQ(f.parsePolicer(~std::uint64_t{0}, true, VelkTcam::InLifData()), 0x800u);
}

TEST(InLifParser, MaskNeverShiftsBy32) {
   // Shifting a 32-bit value by 32 or more is undefined in C++, so widths from 32 up have to give
   // the full mask without such a shift.
   EXPECT_EQ(VelkTcam::TcamShareQualInfo(1, 0, 32).mask(), 0xffffffffu);
   EXPECT_EQ(VelkTcam::TcamShareQualInfo(1, 0, 40).mask(), 0xffffffffu);
   EXPECT_EQ(VelkTcam::TcamShareQualInfo(1, 0, 0).mask(), 0u);
   // Offset 63 leaves a single payload bit after the shift, so even a full mask gives 1.
   EXPECT_EQ(Hardware::VelkTunnel::LabelSharing::inLifFeatureValue(~std::uint64_t{0}, 63, ~0u), 1u);
}

TEST(InLifParser, TextFormsRoundTrip) {
   const InLifParser p = InLifParser::inLifParser();
   const std::string text = p.stringValue();
   // rfind with start position 0 can match just at the beginning, so this is a prefix check; the
   // round trip below covers the rest of the text.
   EXPECT_EQ(text.rfind("Hardware::VelkTunnel::LabelSharing::InLifParser(ipv4="
                        "Hardware::VelkTunnel::LabelSharing::InLifField(width=10, offset=0, "
                        "lifFeatureType=24), ipv6=",
                        0),
             0u)
       << text;
   EXPECT_EQ(InLifParser::fromString(text), p);
   InLifAdditionalData d;
   d.ipv4 = 1;
   // 70000 does not fit in 16 bits, so the round trip fails if the text form narrows this field.
   d.policerIdxMeterA = 70000;
   d.sflowSubintf = 1;
   EXPECT_EQ(InLifAdditionalData::fromString(d.stringValue()), d);
   // A feature may be written by its name.
   EXPECT_EQ(InLifField::fromString("Hardware::VelkTunnel::LabelSharing::InLifField(width=1, "
                                    "offset=2, lifFeatureType=inLifQos)"),
             (InLifField{1, 2, ft(29)}));
}

TEST(InLifParser, BadFeatureTypeNamesTheAttribute) {
   // The first is one past the 8-bit range, the second is no known name, and the third leaves
   // nothing after the equals sign.
   for (const char* bad : {"256", "noSuchFeature", ""}) {
      const std::string text =
          std::string(
              "Hardware::VelkTunnel::LabelSharing::InLifField(width=1, offset=2, "
              "lifFeatureType=") +
          bad + ")";
      try {
         InLifField::fromString(text);
         // Reached when the text was accepted, which counts as a failure. The catch below wants
         // the attribute's name in the message, so that a user can tell which part of the text is
         // wrong.
         ADD_FAILURE() << bad;
      } catch (const std::exception& e) {
         EXPECT_NE(std::string(e.what()).find("lifFeatureType"), std::string::npos) << e.what();
      }
   }
}

TEST(LifShadowCommandVariant, NamesAndNumbers) {
   using Hardware::VelkTunnel::LabelSharing::LifShadowCommandVariant;
   namespace LS = Hardware::VelkTunnel::LabelSharing;
   EXPECT_STREQ(LS::stringValue(LifShadowCommandVariant::showPort), "showPort");
   EXPECT_STREQ(LS::stringValue(LifShadowCommandVariant::showSubInterface), "showSubInterface");
   EXPECT_STREQ(LS::stringValue(LifShadowCommandVariant::showVlanInterface), "showVlanInterface");
   // Number 3 is one past the last variant. It can still be made into an instance, which prints as
   // "unknown", but the text "3" gives no value.
   EXPECT_STREQ(LS::stringValue(LS::lifShadowCommandVariantInstance(3)), "unknown");
   EXPECT_EQ(LS::lifShadowCommandVariantSequenceToValue("2"),
             LifShadowCommandVariant::showVlanInterface);
   EXPECT_EQ(LS::lifShadowCommandVariantSequenceToValue("showPort"),
             LifShadowCommandVariant::showPort);
   EXPECT_FALSE(LS::lifShadowCommandVariantSequenceToValue("3"));
}

TEST(SortIndicesByIntf, SortsIndicesNotElements) {
   const std::vector<Zonet::IntfId> list = {Zonet::IntfId::handleInitialized("Ethernet10"),
                                            Zonet::IntfId::handleInitialized("Ethernet2"),
                                            Zonet::IntfId::handleInitialized("Ethernet1"),
                                            Zonet::IntfId::handleInitialized("Ethernet2")};
   auto byName = [](const Zonet::IntfId& i) { return i; };
   std::vector<std::uint32_t> order = {0, 1, 2, 3};
   std::stable_sort(
       order.begin(), order.end(),
       Hardware::VelkTunnel::SortIndicesByIntf<Zonet::IntfId, decltype(byName)>(list, byName));
   // Interface numbers compare as numbers, so Ethernet10 comes last. The two Ethernet2 entries
   // compare equal, and the stable sort keeps index 1 before 3.
   EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 1, 3, 0}));
   EXPECT_EQ(list[0], Zonet::IntfId::handleInitialized("Ethernet10"));
}

}  // namespace
