// velk-show's conversion of command-line texts to reflected parameters. The
// host is a program, not a library: its converter is compiled in here.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/ArgConvert.cpp"

namespace {

using Pindle::ParamPass;
using Pindle::ParamRecord;

// The bytes the dispatcher would read for the parameter: `width` bytes for
// val and byte, the whole value for ref.
template <class T>
T readAs(void* p) {
   // Copied bytewise because p is untyped storage. T must be default constructible and trivially
   // copyable.
   T v;
   std::memcpy(&v, p, sizeof v);
   return v;
}

// A row with an error expects a refusal. A row with neither an error nor a number, such as AddrV4,
// checks only that the text is accepted and yields a non-null pointer.
struct ConvertCase {
   const char* name;
   ParamRecord param;
   const char* text;
   std::optional<std::uint64_t> number;  // expected value of a val or byte parameter
   const char* error;                    // expected part of the message when refused
};

class HostArgConvert : public testing::TestWithParam<ConvertCase> {};

// Builds a member with the row's parameter as its only one, so the converted value is always in
// slot 0. The conversion happens in the CallArgs constructor, which is also where a refusal is
// thrown.
TEST_P(HostArgConvert, ConvertsOrNamesTheParameterAndTheForm) {
   const ConvertCase& c = GetParam();
   const ParamRecord params[] = {c.param};
   const Pindle::MemberRecord member{143,
                                     "someView",
                                     Pindle::MemberKind::memberFunction,
                                     params,
                                     Pindle::ResultKind::text,
                                     "Pindle::String",
                                     nullptr};
   if (c.error) {
      try {
         velkshow::CallArgs args(member, {c.text}, Agent::OutputFormat::formatText);
         FAIL() << "accepted " << c.text;
      } catch (const velkshow::ArgError& e) {
         const std::string what = e.what();
         // For the NotANumber row this looks for: bad value "5k" for parameter vni of someView.
         // The user can thus tell which of several arguments was wrong.
         EXPECT_NE(what.find(std::string("bad value \"") + c.text + "\" for parameter " +
                             c.param.name + " of someView"),
                   std::string::npos)
             << what;
         EXPECT_NE(what.find(c.error), std::string::npos) << what;
      }
      return;
   }
   velkshow::CallArgs args(member, {c.text}, Agent::OutputFormat::formatText);
   // array() yields one pointer per parameter, each leading to that argument's bytes.
   void* p = static_cast<void**>(args.array())[0];
   ASSERT_NE(p, nullptr);
   if (c.number) {
      // Zeroed first because only width bytes are copied. For a two-byte 65535 the upper six bytes
      // must read as zero; this relies on a little-endian host.
      std::uint64_t v = 0;
      std::memcpy(&v, p, c.param.width);
      EXPECT_EQ(v, *c.number);
   }
}

constexpr ParamRecord u32{"vni", "U32", ParamPass::val, 4};
constexpr ParamRecord u16{"vsi", "U16", ParamPass::val, 2};
// Has the same pass and width as vsi, yet 0 is refused here and the limit is 4094: the range
// follows from the type's name, not from the width.
constexpr ParamRecord vlanId{"vlanId", "Bridging::VlanId", ParamPass::val, 2};
constexpr ParamRecord flag{"isDecap", "bool", ParamPass::byte, 1};
constexpr ParamRecord variant{"variant", "Hardware::VelkTunnel::LabelSharing::CommandVariant",
                              ParamPass::byte, 1};
constexpr ParamRecord label{"mplsLabel", "Zonet::MplsLabel", ParamPass::val, 4};
constexpr ParamRecord intf{"intfId", "Zonet::IntfId", ParamPass::val, 8};
// ref parameters carry width 0 and no expected number, since the dispatcher reads the whole value
// through the pointer.
constexpr ParamRecord addr{"vtepIp", "Zonet::IpGenAddr", ParamPass::ref, 0};
constexpr ParamRecord prefix{"sid", "Zonet::Ip6Prefix", ParamPass::ref, 0};
constexpr ParamRecord fapmask{"fapmask", "TolmAccel::Fapmask", ParamPass::ref, 0};
// An object cannot be made from text, so even a well-formed interface name is refused.
constexpr ParamRecord config{"subIntfConfig", "Interface::SubIntfConfig", ParamPass::obj, 0};

// The number rows sit on the limits: 4294967296 is one above what four bytes hold, 65535 is the
// most for two, and 1048575 is the largest 20-bit label. 0x1388 is 5000, so both notations must
// give the same value.
INSTANTIATE_TEST_SUITE_P(
    Params, HostArgConvert,
    testing::Values(
        ConvertCase{"Decimal", u32, "5000", 5000, nullptr},
        ConvertCase{"Hex", u32, "0x1388", 5000, nullptr},
        ConvertCase{"AboveWidth", u32, "4294967296", std::nullopt, "from 0 to 4294967295"},
        ConvertCase{"NotANumber", u32, "5k", std::nullopt, "decimal or 0x hexadecimal"},
        ConvertCase{"Negative", u16, "-1", std::nullopt, "from 0 to 65535"},
        ConvertCase{"SixteenBitsMax", u16, "65535", 65535, nullptr},
        ConvertCase{"VlanIdZero", vlanId, "0", std::nullopt, "from 1 to 4094"},
        ConvertCase{"VlanIdMax", vlanId, "4094", 4094, nullptr},
        ConvertCase{"BoolWord", flag, "true", 1, nullptr},
        ConvertCase{"BoolNo", flag, "no", 0, nullptr},
        ConvertCase{"BoolBad", flag, "maybe", std::nullopt, "true or false"},
        ConvertCase{"EnumByName", variant, "showDiff", 2, nullptr},
        ConvertCase{"EnumByNumber", variant, "1", 1, nullptr},
        ConvertCase{"EnumUnknownNumber", variant, "7", std::nullopt,
                    "one of showShadow, showHardware, showDiff"},
        ConvertCase{"MplsLabelMax", label, "1048575", 1048575, nullptr},
        ConvertCase{"MplsLabelAbove", label, "1048576", std::nullopt, "MPLS label"},
        ConvertCase{"IntfBad", intf, "Ethernot1", std::nullopt, "interface name"},
        ConvertCase{"AddrV4", addr, "10.0.0.1", std::nullopt, nullptr},
        ConvertCase{"AddrBad", addr, "10.0.0.256", std::nullopt, "IPv4 or IPv6 address"},
        ConvertCase{"PrefixBad", prefix, "2001:db8::", std::nullopt, "IPv6 prefix"},
        ConvertCase{"FapmaskAll", fapmask, "all", std::nullopt, nullptr},
        ConvertCase{"FapmaskBad", fapmask, "0,200", std::nullopt, "FAP ids from 0 to 127"},
        ConvertCase{"Object", config, "Ethernet1", std::nullopt, "which velk-show cannot make"}),
    [](const testing::TestParamInfo<ConvertCase>& i) { return std::string(i.param.name); });

// Four parameters but three texts: the outputFormat parameter consumes no positional argument and
// is filled from the format given to the constructor.
TEST(HostArgConvert, ValuesArriveInTheirOwnForm) {
   const ParamRecord params[] = {
       intf, addr, fapmask, {"outputFormat", "Agent::OutputFormat", ParamPass::byte, 1}};
   const Pindle::MemberRecord member{
       147,    "view", Pindle::MemberKind::memberFunction, params, Pindle::ResultKind::none,
       "void", nullptr};
   velkshow::CallArgs args(member, {"Ethernet1/2.100", "2001:db8::1", "0,2,3"},
                           Agent::OutputFormat::formatJson);
   void** a = static_cast<void**>(args.array());
   // The long and the short spelling of the interface name must give the same id.
   EXPECT_EQ(readAs<Zonet::IntfId>(a[0]), *Zonet::IntfId::parse("Et1/2.100"));
   EXPECT_EQ(*static_cast<const Zonet::IpGenAddr*>(a[1]), *Zonet::IpGenAddr::parse("2001:db8::1"));
   // A ref slot points at the value itself, so it is cast and used in place. FAP 1 is the gap in
   // "0,2,3" and must stay clear.
   const auto& mask = *static_cast<const TolmAccel::Fapmask*>(a[2]);
   EXPECT_TRUE(mask.fapId(TolmAccel::FapId(0)));
   EXPECT_FALSE(mask.fapId(TolmAccel::FapId(1)));
   EXPECT_TRUE(mask.fapId(TolmAccel::FapId(3)));
   // The format comes from --format, not from the positional arguments.
   EXPECT_EQ(readAs<std::uint8_t>(a[3]), 2);
}

// The count is checked against the parameters: one text for two of them is refused although "5000"
// is a valid vni. The whole message is compared, including the usage line, which names the
// parameters in order.
TEST(HostArgConvert, AWrongCountGivesTheUsage) {
   const ParamRecord params[] = {u32, flag};
   const Pindle::MemberRecord member{
       143,    "vniToVsiEntry",          Pindle::MemberKind::memberFunction,
       params, Pindle::ResultKind::text, "Pindle::String",
       nullptr};
   try {
      velkshow::CallArgs args(member, {"5000"}, Agent::OutputFormat::formatText);
      FAIL();
   } catch (const velkshow::ArgError& e) {
      EXPECT_STREQ(e.what(),
                   "vniToVsiEntry takes 2 arguments, 1 given\n"
                   "usage: velk-show vniToVsiEntry <vni> <isDecap>");
   }
}

}  // namespace
