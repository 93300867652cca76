// The InLIF layout types through the object runtime: a host that knows only
// type and member names reads their attributes and runs their decoders, and
// gets the same answers as the C++ calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/CliModule.h"
#include "VelkTunnel/Cli/InLifParser.h"
#include "VelkTunnel/Cli/PortVlan.h"
#include "support/CliHelperFixture.h"
#include "support/InLifLayouts.h"

namespace {

namespace LS = Hardware::VelkTunnel::LabelSharing;
using LS::InLifAdditionalData;
using LS::InLifField;
using LS::InLifParser;
using Pindle::ParamPass;

// These names serve both as lookup keys and as the expected result types in the member table, so
// they have to match the registered names exactly.
constexpr const char* fieldType = "Hardware::VelkTunnel::LabelSharing::InLifField";
constexpr const char* dataType = "Hardware::VelkTunnel::LabelSharing::InLifAdditionalData";
constexpr const char* parserType = "Hardware::VelkTunnel::LabelSharing::InLifParser";

VelkTcam::InLifFeatureType ft(unsigned n) {
   return static_cast<VelkTcam::InLifFeatureType>(n);
}

// A member by type and member name; nothing when either is unknown.
std::optional<Pindle::FieldDescriptor> field(const char* type, const char* member) {
   // Both failures end in an empty result, so callers can test one value whether the type or the
   // member was unknown.
   const Pindle::TypeDescriptor* t = Pindle::Inspect::type(type);
   return t ? Pindle::Inspect::member(*t, member) : std::nullopt;
}

// A result slot made from the member's record, on bytes that show whether
// anything wrote to them.
class Slot {
public:
   explicit Slot(const Pindle::MemberRecord& m) : ops_(m.resultSlot) {
      // The fill has to come before construct, or it would overwrite the object just built.
      std::memset(bytes_, 0xab, sizeof bytes_);
      if (ops_.construct) ops_.construct(bytes_);
   }
   // For calls that should be refused: nothing is constructed, so the fill pattern stays until
   // something writes. The destructor relies on a default ValueOps having no destroy function.
   Slot() { std::memset(bytes_, 0xab, sizeof bytes_); }
   ~Slot() {
      if (ops_.destroy) ops_.destroy(bytes_);
   }
   // A copy would duplicate the raw bytes of a constructed object, and both slots would then
   // destroy it.
   Slot(const Slot&) = delete;
   Slot& operator=(const Slot&) = delete;
   void* ptr() { return bytes_; }
   std::uint32_t size() const { return ops_.size; }
   template <class T>
   const T& as() const {
      // Nothing checks T here. It has to be the result type of the member whose record made the
      // slot.
      return *reinterpret_cast<const T*>(bytes_);
   }
   // A number of the slot's own width.
   std::uint64_t number() const {
      // Starting from 0 keeps the bytes above the slot's width clear, so a U8 result is not mixed
      // with the 0xab fill behind it. The copy lands in the low bytes on a little-endian host. A
      // result wider than 8 bytes gives 0.
      std::uint64_t v = 0;
      std::memcpy(&v, bytes_, ops_.size <= 8 ? ops_.size : 0);
      return v;
   }
   // Meaningful for a slot made without a record, since construct may already have changed the
   // bytes.
   bool untouched() const {
      for (unsigned char b : bytes_) {
         if (b != 0xab) return false;
      }
      return true;
   }

private:
   Pindle::ValueOps ops_;
   // A result type has to fit in these 128 bytes; the constructor does not compare them with the
   // size in the record. The alignment suits types with no extended alignment.
   alignas(std::max_align_t) unsigned char bytes_[128];
};

// The named arguments in the order of the member's parameter records.
struct NamedArgs {
   // The tests fill this struct by position, so the order of the fields matters: payload,
   // policerB, layout, then an empty pointer list.
   std::uint64_t payload = 0;
   std::uint8_t policerB = 0;
   VelkTcam::InLifData inLifDataInfo;
   std::vector<void*> pointers;

   // The returned array belongs to this object and points at its fields. It is valid until the
   // next forRecord call, and the object must not be moved or destroyed before the operation has
   // run.
   void* forRecord(const Pindle::MemberRecord& m) {
      const std::map<std::string, void*> byName = {
          {"payload", &payload}, {"policerB", &policerB}, {"inLifDataInfo", &inLifDataInfo}};
      pointers.clear();
      for (const Pindle::ParamRecord& p : m.params) {
         auto i = byName.find(p.name);
         // An unknown name still takes a place, as null, so that the arguments after it stay in
         // step with their records.
         pointers.push_back(i == byName.end() ? nullptr : i->second);
      }
      return pointers.data();
   }
};

std::uint8_t run(Slot& slot, const void* value, const char* type, const Pindle::FieldDescriptor& f,
                 std::uint8_t op, void* args = nullptr) {
   // The type name is looked up and dereferenced without a check, so it has to be a registered
   // one. Reads leave args null; decoders with parameters need the array from forRecord.
   return Pindle::Inspect::valueOperation(slot.ptr(), value, *Pindle::Inspect::type(type), f, op,
                                          nullptr, args);
}

struct MemberRow {
   const char* name;
   bool function;
   const char* result;
   std::vector<std::pair<const char*, ParamPass>> params;
   // Last and false by default, so that just the row for the static inLifParser has to set it.
   bool isStatic = false;
};

// Each type's members in declaration order, numbered from 2.
TEST(InLifReflection, MembersAreNumberedFromTwoInDeclarationOrder) {
   const std::vector<std::pair<const char*, std::vector<MemberRow>>> types = {
       {fieldType,
        {{"width", false, "U8", {}},
         {"offset", false, "U8", {}},
         {"lifFeatureType", false, "VelkTcam::InLifFeatureType", {}},
         {"parse", true, "U32", {{"payload", ParamPass::val}, {"inLifDataInfo", ParamPass::ref}}},
         {"parsePolicer",
          true,
          "U32",
          {{"payload", ParamPass::val},
           {"policerB", ParamPass::byte},
           {"inLifDataInfo", ParamPass::ref}}}}},
       {dataType,
        {{"ipv4", false, "U16", {}},
         {"ipv6", false, "U16", {}},
         {"qos", false, "U16", {}},
         {"pbr", false, "U16", {}},
         {"macl", false, "U16", {}},
         {"policerIdxMeterA", false, "U32", {}},
         {"l2PF", false, "U16", {}},
         {"policerIdxMeterB", false, "U16", {}},
         {"sflowSubintf", false, "U8", {}}}},
       {parserType,
        {{"ipv4", false, fieldType, {}},
         {"ipv6", false, fieldType, {}},
         {"qos", false, fieldType, {}},
         {"pbr", false, fieldType, {}},
         {"macl", false, fieldType, {}},
         {"policerIdxMeterA", false, fieldType, {}},
         {"l2PF", false, fieldType, {}},
         {"policerIdxMeterB", false, fieldType, {}},
         {"sflowSubintf", false, fieldType, {}},
         {"parse",
          true,
          dataType,
          {{"payload", ParamPass::val}, {"inLifDataInfo", ParamPass::ref}}},
         {"inLifParser", true, parserType, {}, true}}},
   };
   for (const auto& [typeName, rows] : types) {
      const Pindle::TypeDescriptor* t = Pindle::Inspect::type(typeName);
      ASSERT_NE(t, nullptr) << typeName;
      EXPECT_EQ(t->kind, Pindle::TypeKind::value);
      const auto members = t->members();
      // Stops the test here on a mismatch, because the loop below indexes both lists by the same
      // i.
      ASSERT_EQ(members.size(), rows.size()) << typeName;
      for (std::size_t i = 0; i < rows.size(); ++i) {
         const Pindle::MemberRecord& m = members[i];
         const MemberRow& row = rows[i];
         EXPECT_STREQ(m.name, row.name) << typeName;
         // Ids follow the position: width is 2, offset 3, and parsePolicer, the fifth member, 6.
         // Inserting or reordering members therefore changes the ids of those behind.
         EXPECT_EQ(m.fieldId, i + 2) << typeName << "::" << row.name;
         EXPECT_EQ(m.kind, row.function ? Pindle::MemberKind::memberFunction
                                        : Pindle::MemberKind::constructionAttribute)
             << row.name;
         EXPECT_STREQ(m.resultType, row.result) << typeName << "::" << row.name;
         EXPECT_EQ(m.isStatic, row.isStatic) << row.name;
         // Fatal for the same reason as the member count: the parameter records are indexed by the
         // rows' positions.
         ASSERT_EQ(m.params.size(), row.params.size()) << row.name;
         for (std::size_t p = 0; p < row.params.size(); ++p) {
            EXPECT_STREQ(m.params[p].name, row.params[p].first) << row.name;
            EXPECT_EQ(m.params[p].pass, row.params[p].second) << row.name << " " << p;
         }
         auto byId = Pindle::Inspect::memberByFieldId(*t, m.fieldId);
         ASSERT_TRUE(byId);
         // Compares addresses, not contents, so the lookup by id has to lead to the very record in
         // the type's table.
         EXPECT_EQ(byId->member(), &m);
      }
   }
}

// Every attribute of a default and of a built value, each field distinct so
// that a record reading the wrong field or width shows.
TEST(InLifReflection, AttributesReadAsTheFields) {
   const InLifField noField;
   const InLifField maclField{19, 45, ft(20)};
   // A default value has 0 in policerIdxMeterB; the 0x800 comes from decoding, not from
   // construction.
   const InLifAdditionalData noData;
   // Filled by position in declaration order. The large values expose a wrong width: 70000 read as
   // 16 bits would be 4464, and 0xfffe read as 8 bits would be 0xfe.
   const InLifAdditionalData data{1, 2, 3, 4, 0xfffe, 70000, 7, 0x803, 1};
   // The value is an untyped pointer, so the type name in each row has to be the real type of the
   // object it points to.
   struct Case {
      const char* type;
      const void* value;
      const char* member;
      std::uint64_t want;
   };
   const Case cases[] = {
       {fieldType, &noField, "width", 0},
       {fieldType, &noField, "offset", 0},
       {fieldType, &noField, "lifFeatureType", 0},
       {fieldType, &maclField, "width", 19},
       {fieldType, &maclField, "offset", 45},
       {fieldType, &maclField, "lifFeatureType", 20},
       {dataType, &noData, "ipv4", 0},
       {dataType, &noData, "policerIdxMeterA", 0},
       {dataType, &noData, "policerIdxMeterB", 0},
       {dataType, &noData, "sflowSubintf", 0},
       {dataType, &data, "ipv4", 1},
       {dataType, &data, "ipv6", 2},
       {dataType, &data, "qos", 3},
       {dataType, &data, "pbr", 4},
       {dataType, &data, "macl", 0xfffe},
       {dataType, &data, "policerIdxMeterA", 70000},
       {dataType, &data, "l2PF", 7},
       {dataType, &data, "policerIdxMeterB", 0x803},
       {dataType, &data, "sflowSubintf", 1},
   };
   for (const Case& c : cases) {
      auto f = field(c.type, c.member);
      ASSERT_TRUE(f) << c.member;
      // The slot takes its size from the record under test, so a record with too narrow a type
      // shows as a wrong number.
      Slot slot(*f->member());
      EXPECT_EQ(run(slot, c.value, c.type, *f, Pindle::Op::read), Pindle::Res::done) << c.member;
      EXPECT_EQ(slot.number(), c.want) << c.type << "::" << c.member;
   }

   // A parser's fields are InLifField values, read on through their own type.
   const InLifParser noParser;
   const InLifParser builtIn = InLifParser::inLifParser();
   // Fields may share payload bits: l2PF at 37 to 41 lies within pbr at 30 to 44, and bit 55
   // belongs to both policerIdxMeterB and sflowSubintf. The first five rows together cover the 64
   // bits once.
   const std::pair<const char*, InLifField> fields[] = {
       {"ipv4", {10, 0, ft(24)}},         {"ipv6", {10, 10, ft(25)}},
       {"qos", {10, 20, ft(29)}},         {"pbr", {15, 30, ft(26)}},
       {"macl", {19, 45, ft(20)}},        {"policerIdxMeterA", {18, 0, ft(15)}},
       {"l2PF", {5, 37, ft(18)}},         {"policerIdxMeterB", {12, 44, ft(13)}},
       {"sflowSubintf", {1, 55, ft(35)}},
   };
   for (const auto& [member, want] : fields) {
      auto f = field(parserType, member);
      ASSERT_TRUE(f) << member;
      Slot none(*f->member());
      EXPECT_EQ(run(none, &noParser, parserType, *f, Pindle::Op::read), Pindle::Res::done);
      // A default parser has a zero width, offset and feature type in each field, unlike the
      // built-in layout read next.
      EXPECT_EQ(none.as<InLifField>(), InLifField{}) << member;
      Slot built(*f->member());
      EXPECT_EQ(run(built, &builtIn, parserType, *f, Pindle::Op::read), Pindle::Res::done);
      EXPECT_EQ(built.as<InLifField>(), want) << member;
      auto offset = field(fieldType, "offset");
      Slot nested(*offset->member());
      // The bytes in built serve directly as the value for the second read, so built has to stay
      // alive until it is done.
      EXPECT_EQ(run(nested, &built.as<InLifField>(), fieldType, *offset, Pindle::Op::read),
                Pindle::Res::done);
      EXPECT_EQ(nested.number(), want.offset) << member;
   }
}

// The three decoders called by name with named arguments, against the C++ calls.
TEST(InLifReflection, DecodersAnswerAsTheirCppCalls) {
   const VelkTcam::InLifData full = velktest::defaultInLifLayout();
   // This layout has no qualifier for type 20, so the macl field decodes to 0 with it.
   const VelkTcam::InLifData meters = velktest::inLifLayout({{15, 0, 18}, {13, 0, 12}});
   // Type 20 sits at offset 70, read as 6, so payload 0xfc0 gives 0x3f. There is no qualifier for
   // type 13, which leaves meter B with 0x800.
   const VelkTcam::InLifData wrapped = velktest::inLifLayout({{20, 70, 19}});
   const InLifField macl{19, 45, ft(20)};
   const InLifField meterA{18, 0, ft(15)};
   const InLifField meterB{12, 44, ft(13)};
   // Sets bits 41 to 63, which covers macl's 19 bits at 45. The field's own parse returns U32 and
   // so keeps the full 0x7ffff, where InLifAdditionalData stores 16 bits.
   const std::uint64_t high = ~std::uint64_t{0} << 41;
   struct Case {
      const char* what;
      const InLifField* value;
      const char* member;
      std::uint64_t payload;
      bool policerB;
      const VelkTcam::InLifData* data;
      std::uint32_t want;
   };
   const Case cases[] = {
       {"macl, offset 45", &macl, "parse", high, false, &full, macl.parse(high, full)},
       {"no qualifier", &macl, "parse", high, false, &meters, macl.parse(high, meters)},
       {"offset 70 as 6", &macl, "parse", 0xfc0, false, &wrapped, macl.parse(0xfc0, wrapped)},
       {"meter A valid", &meterA, "parsePolicer", 0b111, false, &meters,
        meterA.parsePolicer(0b111, false, meters)},
       {"meter A invalid", &meterA, "parsePolicer", 0b110, false, &meters,
        meterA.parsePolicer(0b110, false, meters)},
       {"meter B valid", &meterB, "parsePolicer", 0b111, true, &meters,
        meterB.parsePolicer(0b111, true, meters)},
       {"meter B, no qualifier", &meterB, "parsePolicer", 0b111, true, &wrapped,
        meterB.parsePolicer(0b111, true, wrapped)},
   };
   for (const Case& c : cases) {
      auto f = field(fieldType, c.member);
      ASSERT_TRUE(f) << c.what;
      // A true flag is passed as 0x40 and not 1, so the call has to treat any nonzero byte as
      // true. Comparing with 1 would take the meter A path and fail the meter B rows.
      NamedArgs args{c.payload, static_cast<std::uint8_t>(c.policerB ? 0x40 : 0), *c.data, {}};
      Slot slot(*f->member());
      EXPECT_EQ(run(slot, c.value, fieldType, *f, Pindle::Op::call, args.forRecord(*f->member())),
                Pindle::Res::done)
          << c.what;
      EXPECT_EQ(slot.number(), c.want) << c.what;
   }
   // Known answers, so that both paths cannot be wrong together.
   EXPECT_EQ(cases[0].want, 0x7ffffu);
   // The indices refer to positions in the table above, so a row added before these shifts them.
   // With 0b111 meter A gives 7 >> 2 = 1, and meter B gives 0x800 plus 7 >> 1, 0x803.
   EXPECT_EQ(cases[3].want, 1u);
   EXPECT_EQ(cases[5].want, 0x803u);

   const InLifParser builtIn = InLifParser::inLifParser();
   const InLifParser none;
   auto parse = field(parserType, "parse");
   ASSERT_TRUE(parse);
   // The default parser looks up feature type 0 for each of its fields, so agreement is also
   // checked away from the built-in layout.
   for (const InLifParser* p : {&builtIn, &none}) {
      for (std::uint64_t payload : {std::uint64_t{0}, high, std::uint64_t{0x0123456789abcdef}}) {
         // The parser's parse has no policerB parameter; forRecord follows the records and leaves
         // that argument out.
         NamedArgs args{payload, 0, full, {}};
         Slot slot(*parse->member());
         EXPECT_EQ(
             run(slot, p, parserType, *parse, Pindle::Op::call, args.forRecord(*parse->member())),
             Pindle::Res::done);
         EXPECT_EQ(slot.as<InLifAdditionalData>(), p->parse(payload, full)) << payload;
      }
   }

   // The static layout needs no value; a value given is not read.
   auto layout = field(parserType, "inLifParser");
   ASSERT_TRUE(layout);
   // The cast gives both list elements the same type, which the loop needs. The second value is a
   // default parser, so a call that copied it would not return the built-in layout.
   for (const InLifParser* p : {static_cast<const InLifParser*>(nullptr), &none}) {
      Slot slot(*layout->member());
      EXPECT_EQ(run(slot, p, parserType, *layout, Pindle::Op::call), Pindle::Res::done);
      EXPECT_EQ(slot.as<InLifParser>(), InLifParser::inLifParser());
   }
}

// The entity's layout read through the entity, then decoded through the value.
TEST(InLifReflection, EntityLayoutDecodesThroughTheRuntime) {
   velktest::Params p;
   p.inLifParser = InLifParser::inLifParser();
   // Makes the entity's layout differ from the built-in one, so that a decoder falling back to the
   // built-in layout would be noticed.
   p.inLifParser.ipv4.lifFeatureType = ft(20);  // reads the macl qualifier
   auto e = p.create();
   auto attribute = Pindle::Inspect::member(Hardware::VelkTunnel::cliHelperType, "inLifParser");
   ASSERT_TRUE(attribute);
   // Holds the layout read from the entity. The decode below uses these bytes as its value, so the
   // slot has to outlive that call.
   Slot held(*attribute->member());
   ASSERT_EQ(Pindle::Inspect::inspectOperation(held.ptr(), e.ptr(), *attribute, Pindle::Op::read,
                                               nullptr, nullptr),
             Pindle::Res::done);
   auto parse = field(parserType, "parse");
   // With bits 45 to 63 set, type 20 gives 0x7ffff, and the 16-bit ipv4 keeps 0xffff. The built-in
   // type 24 would give 0 for this payload.
   NamedArgs args{~std::uint64_t{0} << 45, 0, velktest::defaultInLifLayout(), {}};
   Slot decoded(*parse->member());
   ASSERT_EQ(run(decoded, &held.as<InLifParser>(), parserType, *parse, Pindle::Op::call,
                 args.forRecord(*parse->member())),
             Pindle::Res::done);
   auto ipv4 = field(dataType, "ipv4");
   Slot value(*ipv4->member());
   EXPECT_EQ(run(value, &decoded.as<InLifAdditionalData>(), dataType, *ipv4, Pindle::Op::read),
             Pindle::Res::done);
   EXPECT_EQ(value.number(), 0xffffu);
}

// Unknown members, members of another type, missing values and operations a
// member does not take: nothing is written to the slot.
TEST(InLifReflection, WrongMembersTypesAndOperationsAreRefused) {
   // The first name belongs to none of the three types. The other two exist, but on a different
   // type from the one asked, and lookup does not search across types.
   EXPECT_FALSE(field(fieldType, "mask"));
   EXPECT_FALSE(field(dataType, "parse"));
   EXPECT_FALSE(field(parserType, "parsePolicer"));
   const Pindle::TypeDescriptor& parser = *Pindle::Inspect::type(parserType);
   // Ids start at 2 and the parser has eleven members, so its last id is 12; 1 and 13 are the
   // nearest ids outside the range.
   EXPECT_FALSE(Pindle::Inspect::memberByFieldId(parser, 1));
   EXPECT_FALSE(Pindle::Inspect::memberByFieldId(parser, 13));

   const InLifField f{10, 0, ft(24)};
   const InLifParser builtIn = InLifParser::inLifParser();
   velktest::Params params;
   auto e = params.create();
   const auto width = *field(fieldType, "width");
   const auto parse = *field(fieldType, "parse");
   const auto layout = *field(parserType, "inLifParser");
   const auto entityName = *Pindle::Inspect::member(Hardware::VelkTunnel::cliHelperType, "name");
   NamedArgs args{1, 0, velktest::defaultInLifLayout(), {}};
   // Complete arguments, so that a refused decoder call is refused for its value or operation and
   // not for its arguments. The array points into args, which has to stay in place until the cases
   // have run.
   void* parseArgs = args.forRecord(*parse.member());
   auto value = [](const void* v, const Pindle::TypeDescriptor& t, Pindle::FieldDescriptor d,
                   std::uint8_t op, void* a = nullptr) {
      // The closure copies the pointers but not the value or arguments behind them, so those have
      // to outlive the cases.
      return [=](Slot& s) {
         return Pindle::Inspect::valueOperation(s.ptr(), v, t, d, op, nullptr, a);
      };
   };
   using LS::inLifFieldType;
   using LS::inLifParserType;
   // Each row is a function taking the slot, so that one row can go through the entity's
   // inspectOperation while the others use valueOperation.
   struct Case {
      const char* what;
      std::function<std::uint8_t(Slot&)> run;
      std::uint8_t want;
   };
   // noSuchField covers a member that does not fit the type, and a null value where one is needed.
   // notAllowed means the member was found but does not take the operation. The static layout
   // gives notAllowed even with a null value, because it needs none.
   const Case cases[] = {
       {"no member", value(&f, inLifFieldType, {}, Pindle::Op::read), Pindle::Res::noSuchField},
       {"beyond the table", value(&f, inLifFieldType, {width.module, 100000}, Pindle::Op::read),
        Pindle::Res::noSuchField},
       {"another type's member", value(&builtIn, inLifParserType, width, Pindle::Op::read),
        Pindle::Res::noSuchField},
       {"the entity's member", value(&f, inLifFieldType, entityName, Pindle::Op::read),
        Pindle::Res::noSuchField},
       {"the entity's type",
        value(&f, Hardware::VelkTunnel::cliHelperType, width, Pindle::Op::read),
        Pindle::Res::noSuchField},
       {"a value type without members", value(&f, LS::portVlanType, width, Pindle::Op::read),
        Pindle::Res::noSuchField},
       {"a value type's member on the entity",
        [&](Slot& s) {
           // The opposite mix to the entity's member on a value: here the entity is real and the
           // member belongs to a value type.
           return Pindle::Inspect::inspectOperation(s.ptr(), e.ptr(), width, Pindle::Op::read,
                                                    nullptr, nullptr);
        },
        Pindle::Res::noSuchField},
       {"no value, attribute", value(nullptr, inLifFieldType, width, Pindle::Op::read),
        Pindle::Res::noSuchField},
       {"no value, decoder", value(nullptr, inLifFieldType, parse, Pindle::Op::call, parseArgs),
        Pindle::Res::noSuchField},
       {"set of an attribute", value(&f, inLifFieldType, width, Pindle::Op::set),
        Pindle::Res::notAllowed},
       {"call of an attribute", value(&f, inLifFieldType, width, Pindle::Op::call),
        Pindle::Res::notAllowed},
       {"read of a decoder", value(&f, inLifFieldType, parse, Pindle::Op::read, parseArgs),
        Pindle::Res::notAllowed},
       {"read of the static layout", value(nullptr, inLifParserType, layout, Pindle::Op::read),
        Pindle::Res::notAllowed},
       {"unknown operation", value(&f, inLifFieldType, parse, 77, parseArgs),
        Pindle::Res::notAllowed},
   };
   for (const Case& c : cases) {
      // Made without a record, so no constructor has written to it and a single changed byte among
      // the 128 shows. A refusal has to leave the caller's memory alone as well as return the
      // right code.
      Slot slot;
      EXPECT_EQ(c.run(slot), c.want) << c.what;
      EXPECT_TRUE(slot.untouched()) << c.what;
   }
}

}  // namespace
