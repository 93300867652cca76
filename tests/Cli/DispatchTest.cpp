#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <stdexcept>

#include "VelkTunnel/Cli/CliModule.h"
#include "support/CliHelperFixture.h"

namespace {

using Hardware::VelkTunnel::CliHelper;
using velktest::Params;

enum class Kind { none, construction, computed, instantiating, assigned, collection, function };

// The kind of each field id as the interface defines it; member functions
// whose views are not built yet have no record and answer 2 like the 18
// unreflected ids.
Kind kindOf(int id) {
   static const std::set<int> assigned = {241, 242, 252, 253, 266};
   static const std::set<int> collections = {263, 315, 320};
   // The member functions built so far.
   static const std::set<int> functions = {133, 135, 175, 238};
   if (id < 130 || id > 322) return Kind::none;
   if (id == 130 || id == 131 || (id >= 267 && id <= 314)) return Kind::construction;
   if (id == 319) return Kind::computed;
   if (functions.count(id)) return Kind::function;
   if (id >= 132 && id <= 238) return Kind::none;
   if (assigned.count(id)) return Kind::assigned;
   if (collections.count(id)) return Kind::collection;
   return Kind::instantiating;
}

std::uint8_t expectedCode(Kind k, int op) {
   auto allowed = [&](std::initializer_list<int> ops) {
      return std::find(ops.begin(), ops.end(), op) != ops.end() ? 0 : 1;
   };
   switch (k) {
      case Kind::none:
         return 2;
      case Kind::construction:
      case Kind::computed:
         return allowed({0});
      case Kind::instantiating:
         return allowed({0, 1, 2});
      case Kind::assigned:
         return allowed({0, 1});
      case Kind::collection:
         return allowed({0, 1, 2, 3, 4, 5, 28});
      case Kind::function:
         return allowed({10});
   }
   return 2;
}

// Arguments built from the member record: strings, numbers and bytes point to
// zeroed storage, handles are null.
struct CallEnv {
   Pindle::String text = "x";
   std::uint64_t zero = 0;
   std::vector<void*> args;
   Hardware::Velk::FapGlobalOutlif glemKey{1, 2};
   Hardware::Velk::EmLocalOutlif glemValue{3, 4};
   void* key = nullptr;
   void* argp = nullptr;

   explicit CallEnv(const Pindle::MemberRecord* m, int op) {
      if (!m) return;
      for (const auto& p : m->params) {
         args.push_back(p.pass == Pindle::ParamPass::ref && std::string(p.type) == "Pindle::String"
                            ? static_cast<void*>(&text)
                        : p.pass == Pindle::ParamPass::obj ? nullptr
                                                           : static_cast<void*>(&zero));
      }
      argp = args.data();
      if (m->fieldId == 263) {
         key = &glemKey;
         argp = &glemValue;
      } else if (m->fieldId == 315) {
         key = &zero;
      } else if (m->fieldId == 320) {
         key = &text;
         argp = &zero;
      } else if (m->kind == Pindle::MemberKind::assignedAttribute) {
         argp = nullptr;  // the new object's raw pointer: null is allowed
      }
      (void)op;
   }
};

// A result slot of every shape a result can take, each with a sentinel.
struct Slot {
   Pindle::String text = "sentinel";
   Hardware::Velk::EmLocalOutlif local{7, 7};
   Hardware::VelkTunnel::LabelSharing::InLifParser parser = [] {
      Hardware::VelkTunnel::LabelSharing::InLifParser p;
      p.qos.width = 99;
      return p;
   }();
   alignas(8) unsigned char raw[16];
   Slot() { std::memset(raw, 0xab, sizeof raw); }

   void* forRecord(const Pindle::MemberRecord* m, int op) {
      if (!m) return raw;
      if (m->fieldId == 130) return &text;
      if (m->fieldId == 304) return &parser;
      if (m->fieldId == 263 && (op == 0 || op == 2 || op == 28)) return &local;
      return raw;
   }
   bool untouched() const {
      for (unsigned char b : raw) {
         if (b != 0xab) return false;
      }
      return text == "sentinel" && local == Hardware::Velk::EmLocalOutlif{7, 7} &&
             parser.qos.width == 99;
   }
   void releaseHandle(const Pindle::MemberRecord* m, int op) {
      bool handle = m &&
                    (m->result == Pindle::ResultKind::handle ||
                     m->result == Pindle::ResultKind::encodedHandle) &&
                    op != 3 && op != 4 && op != 5 && m->fieldId != 320 &&
                    !(m->kind == Pindle::MemberKind::collection && op == 1 && m->fieldId != 315) &&
                    !(m->kind == Pindle::MemberKind::assignedAttribute && op == 1);
      if (!handle) return;
      void* p;
      std::memcpy(&p, raw, sizeof p);
      velktest::adoptRaw(p);
   }
};

const Pindle::MemberRecord* recordFor(int id) {
   auto f = Pindle::Inspect::memberByFieldId(Hardware::VelkTunnel::cliHelperType, id);
   return f ? f->member() : nullptr;
}

TEST(Dispatch, ResultCodesAndSlotsFollowTheMemberKinds) {
   const int ops[] = {0, 1, 2, 3, 4, 5, 10, 28, 77};
   for (int id = 129; id <= 323; ++id) {
      const Pindle::MemberRecord* m = recordFor(id);
      EXPECT_EQ(m != nullptr, kindOf(id) != Kind::none) << "record of " << id;
      for (int op : ops) {
         Params p;
         auto e = p.create();
         CallEnv env(m, op);
         Slot slot;
         std::uint8_t code = e->inspectField(slot.forRecord(m, op), static_cast<std::uint16_t>(id),
                                             static_cast<std::uint8_t>(op), env.key, env.argp);
         std::uint8_t want = expectedCode(kindOf(id), op);
         if (want == 0 && op == 28 && id != 315)
            want = 4;  // a fresh entity's collections are empty
         EXPECT_EQ(code, want) << "field " << id << " op " << op;
         if (code != 0) {
            EXPECT_TRUE(slot.untouched()) << "field " << id << " op " << op;
         } else {
            slot.releaseHandle(m, op);
         }
      }
   }
}

struct DispatchCall : ::testing::Test {
   Params p = Params::loggedHandles();
   CliHelper::Ptr e = p.create();

   std::uint8_t call(int field, int op, void* result, void* key = nullptr, void* args = nullptr) {
      auto f = Pindle::Inspect::memberByFieldId(Hardware::VelkTunnel::cliHelperType, field);
      Pindle::FieldDescriptor d = f ? *f : Pindle::FieldDescriptor{};
      if (!f) return e->inspectField(result, field, op, key, args);
      return Pindle::Inspect::inspectOperation(result, e.ptr(), d, op, key, args);
   }
};

TEST_F(DispatchCall, NameIsReadOnly) {
   Pindle::String out = "untouched";
   EXPECT_EQ(call(130, 1, &out), 1);
   EXPECT_EQ(out, "untouched");
   EXPECT_EQ(e->name(), "VelkTunnelShadowChunk");
   EXPECT_EQ(call(130, 0, &out), 0);
   EXPECT_EQ(out, "VelkTunnelShadowChunk");
}

TEST_F(DispatchCall, HandleReadsHandOneReference) {
   void* raw = nullptr;
   EXPECT_EQ(call(272, 0, &raw), 0);
   EXPECT_EQ(raw, p.velkSystemStatus.ptr());
   EXPECT_EQ(p.velkSystemStatus->useCount(), 3u);
   velktest::adoptRaw(raw);
   EXPECT_EQ(p.velkSystemStatus->useCount(), 2u);

   EXPECT_EQ(call(131, 0, &raw), 0);  // through the encoder
   auto gantry = Pindle::Inspect::opResDecRelNode(&raw);
   EXPECT_EQ(gantry.ptr(), static_cast<Pindle::Node*>(p.gantry.ptr()));
   EXPECT_EQ(p.gantry->useCount(), 3u);
}

TEST_F(DispatchCall, ValuesAreCopied) {
   int fd = 0;
   EXPECT_EQ(call(302, 0, &fd), 0);
   EXPECT_EQ(fd, 7);
   Hardware::VelkTunnel::LabelSharing::InLifParser parser;
   EXPECT_EQ(call(304, 0, &parser), 0);
   EXPECT_EQ(parser, Hardware::VelkTunnel::LabelSharing::InLifParser::inLifParser());
   Hardware::Velk::FapType type = 9;
   EXPECT_EQ(call(319, 0, &type), 0);
   EXPECT_EQ(type, 0u);
}

TEST_F(DispatchCall, InstantiatingSetterTakesItsArguments) {
   Pindle::String name = "arad-lif";
   auto status = Pindle::make<Hardware::Velk::Status>();
   void* args[] = {&name, status.ptr(), nullptr, nullptr};
   void* raw = nullptr;
   EXPECT_EQ(call(244, 1, &raw, nullptr, args), 0);
   auto made = velktest::adoptRaw(raw);
   EXPECT_EQ(made.ptr(), static_cast<Pindle::Node*>(e->lifShadow().ptr()));
   EXPECT_TRUE(e->lifShadow()->velkStatus() == status);
   EXPECT_EQ(call(244, 1, &raw, nullptr, args), 0);
   EXPECT_EQ(velktest::adoptRaw(raw).ptr(), made.ptr()) << "equal arguments keep the object";
   EXPECT_EQ(call(244, 2, &raw), 0);
   EXPECT_EQ(velktest::adoptRaw(raw).ptr(), made.ptr());
   EXPECT_FALSE(e->lifShadow());

   // A flag byte of any value is read as a byte: 2 is true.
   std::uint8_t divergent = 2;
   Pindle::String audit = "audit";
   void* lemArgs[] = {&name, nullptr, nullptr, &audit, nullptr, nullptr, &divergent};
   EXPECT_EQ(call(254, 1, &raw, nullptr, lemArgs), 0);
   velktest::adoptRaw(raw);
   EXPECT_TRUE(e->lemShadow()->divergent());

   std::uint32_t start = 16, size = 32;
   void* tmArgs[] = {&name, nullptr, &start, &size};
   EXPECT_EQ(call(255, 1, &raw, nullptr, tmArgs), 0);
   velktest::adoptRaw(raw);
   EXPECT_EQ(e->tableManager()->allowedSize(), 32u);
   EXPECT_TRUE(e->tableManager()->hasNotificationActive());
}

TEST_F(DispatchCall, AssignedAttributeTakesTheRawPointer) {
   auto table =
       Pindle::make<Hardware::VelkTunnel::VelkEedbAcTable>("arad-eedb-ac", nullptr, nullptr, 1);
   void* raw = nullptr;
   EXPECT_EQ(call(241, 1, &raw, nullptr, table.ptr()), 0);
   EXPECT_TRUE(e->eedbAcShadow() == table);
   EXPECT_EQ(table->useCount(), 2u);
   EXPECT_EQ(call(241, 2, &raw), 1);
   EXPECT_EQ(call(241, 1, &raw, nullptr, nullptr), 0);
   EXPECT_FALSE(e->eedbAcShadow());
   EXPECT_EQ(table->useCount(), 1u);
}

TEST_F(DispatchCall, GlemTableOperations) {
   Hardware::Velk::FapGlobalOutlif key{0x10, 2};
   Hardware::Velk::EmLocalOutlif out{5, 5};
   EXPECT_EQ(call(263, 28, &out, &key), 4);
   EXPECT_EQ(out, (Hardware::Velk::EmLocalOutlif{5, 5}));
   EXPECT_EQ(call(263, 0, &out, &key), 0);
   EXPECT_EQ(out, Hardware::Velk::EmLocalOutlif{});
   Hardware::Velk::EmLocalOutlif value{2, 0x99};
   std::uint32_t version0 = 0, version1 = 0, count = 0;
   call(263, 4, &version0, &key);
   EXPECT_EQ(call(263, 1, nullptr, &key, &value), 0);
   call(263, 4, &version1, &key);
   EXPECT_NE(version0, version1);
   EXPECT_EQ(call(263, 3, &count), 0);
   EXPECT_EQ(count, 1u);
   std::uint8_t has = 0;
   EXPECT_EQ(call(263, 5, &has, &key), 0);
   EXPECT_EQ(has, 1);
   EXPECT_EQ(call(263, 28, &out, &key), 0);
   EXPECT_EQ(out, value);
   EXPECT_EQ(call(263, 2, &out, &key), 0);
   EXPECT_EQ(call(263, 5, &has, &key), 0);
   EXPECT_EQ(has, 0);
}

TEST_F(DispatchCall, LocalPatchOperations) {
   Pindle::String key = "patch1";
   std::uint8_t flag = 0x80, out = 0xee;
   EXPECT_EQ(call(320, 1, nullptr, &key, &flag), 0);
   EXPECT_EQ(call(320, 28, &out, &key), 0);
   EXPECT_EQ(out, 1);
   Pindle::String absent = "absent";
   out = 0xee;
   EXPECT_EQ(call(320, 28, &out, &absent), 4);
   EXPECT_EQ(out, 0xee);
   EXPECT_EQ(call(320, 2, &out, &absent), 0);
   EXPECT_EQ(out, 0);
   EXPECT_EQ(call(320, 2, &out, &key), 0);
   EXPECT_EQ(out, 1);
}

TEST_F(DispatchCall, IsemEntrySetOperations) {
   std::uint16_t fap = 3;
   void* args[] = {&fap};
   void* raw = nullptr;
   EXPECT_EQ(call(315, 1, &raw, nullptr, args), 0);
   auto made = velktest::adoptRaw(raw);
   EXPECT_EQ(made->useCount(), 2u);
   std::uint16_t other = 4;
   raw = reinterpret_cast<void*>(1);
   EXPECT_EQ(call(315, 28, &raw, &other), 0);
   EXPECT_EQ(raw, nullptr);
   EXPECT_EQ(call(315, 0, &raw, &fap), 0);
   EXPECT_EQ(velktest::adoptRaw(raw).ptr(), made.ptr());
   EXPECT_EQ(call(315, 2, &raw, &fap), 0);
   EXPECT_EQ(velktest::adoptRaw(raw).ptr(), made.ptr());
   EXPECT_EQ(made->useCount(), 1u);
}

TEST_F(DispatchCall, CallOfDoInitInLifFeatureSms) {
   std::uint8_t untouched = 0xcd;
   EXPECT_EQ(call(133, 0, &untouched), 1);
   EXPECT_EQ(call(133, 10, &untouched), 0);
   EXPECT_EQ(untouched, 0xcd);
   EXPECT_TRUE(e->vlanPhyIntfConfigLibSm());
}

TEST_F(DispatchCall, NullObjectAndForeignDescriptorsAnswerNoSuchField) {
   auto f = Pindle::Inspect::member(Hardware::VelkTunnel::cliHelperType, "name");
   ASSERT_TRUE(f);
   Pindle::String out;
   EXPECT_EQ(Pindle::Inspect::inspectOperation(&out, nullptr, *f, 0, nullptr, nullptr), 2);
   Pindle::FieldDescriptor beyond{f->module, 100000};
   EXPECT_EQ(Pindle::Inspect::inspectOperation(&out, e.ptr(), beyond, 0, nullptr, nullptr), 2);
}

}  // namespace
