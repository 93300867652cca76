/*
 * Checks that a CliHelper entity can be driven by field id and operation number alone, through its
 * member records. One table test compares each record found for ids 129 to 323 with a handwritten
 * row, then calls operations on it with default arguments and checks the answer codes. The fixture
 * tests further down go through field descriptors instead and look at what the calls did to
 * entity, slot and reference counts. The codes are 0 for done, 1 for an operation the member does
 * not take, 2 for no such field and 4 for no entry under the key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "VelkTunnel/Cli/CliModule.h"
#include "support/CliHelperFixture.h"

namespace {

using Hardware::VelkTunnel::CliHelper;
using Pindle::ParamPass;
using Pindle::ResultKind;
using velktest::Params;

enum class Kind { construction, computed, instantiating, assigned, collection, function };

// What a row expects of one parameter record: how the argument is passed and its width, both
// compared with the record's own.
struct P {
   ParamPass pass;
   // Bytes of an argument passed as byte or val. For ref and obj this is 0, and the record has to
   // say 0 as well.
   int width;
};
// Shorthands for the parameter lists below. {v8, v4, ref} for id 173 stands for an 8-byte value, a
// 4-byte value and a reference, so that record must hold three parameters of widths 8, 4 and 0.
constexpr P ref{ParamPass::ref, 0}, obj{ParamPass::obj, 0}, byte{ParamPass::byte, 1},
    v2{ParamPass::val, 2}, v4{ParamPass::val, 4}, v8{ParamPass::val, 8};

// The expected side of the comparison with a member record. A row does not demand that its field
// is built: it is used only once a record was found for the id.
struct Row {
   int id;
   const char* name;
   Kind kind;
   std::vector<P> params;  // collections: the key, then what a set takes
   // For a collection this is what reading one entry gives: handle marks a collection of objects
   // (315), value or boolean one of plain values (263, 320).
   ResultKind result;
};

constexpr Kind F = Kind::function, I = Kind::instantiating, A = Kind::assigned;
constexpr ResultKind none = ResultKind::none, text = ResultKind::text,
                     boolean = ResultKind::boolean, value = ResultKind::value,
                     handle = ResultKind::handle, encoded = ResultKind::encodedHandle;

// The entity's interface, one row per field id that has a member record.
const std::vector<Row>& interface() {
   // Built by the lambda on the first call and kept until the process ends. Nothing changes the
   // vector afterwards, which keeps the pointers handed out by rowOf valid.
   static const std::vector<Row> rows = [] {
      std::vector<Row> r = {
          {130, "name", Kind::construction, {}, text},
          {131, "gantry", Kind::construction, {}, encoded},
          {132, "maybeZeroFieldsInEsemKey", F, {ref}, value},
          {133, "doInitInLifFeatureSms", F, {}, none},
          {134, "doInitPwxDecapInfoTable", F, {}, none},
          {135, "doInit", F, {}, boolean},
          {136, "vniToVsiHeader", F, {}, text},
          {137, "vsiToVniHeader", F, {}, text},
          {138, "vsiToVniHeaderGen3", F, {}, text},
          {139, "vsiToVniHeaderGen4", F, {}, text},
          {140, "vtepToFecHeader", F, {}, text},
          {141, "decapGroupHeader", F, {}, text},
          {142, "greTunnelTcamHeader", F, {}, text},
          {143, "vniToVsiEntry", F, {v4}, text},
          {144, "vsiToVniEntry", F, {v4}, text},
          {145, "vsiToVniEntryGen3", F, {v4}, text},
          {146, "vsiToVniEntryGen4", F, {v4}, text},
          {147, "vtepToFecEntry", F, {ref}, text},
          {148, "ipv4VtepToFecEntry", F, {ref}, text},
          {149, "ipv6VtepToFecEntry", F, {ref}, text},
          {150, "vniToVsiTable", F, {}, text},
          {151, "vsiToVniTable", F, {}, text},
          {152, "vsiToVniTableGen3", F, {}, text},
          {153, "vsiToVniTableGen4", F, {}, text},
          {154, "vtepToFecTable", F, {}, text},
          {155, "ipv4VtepToFecTable", F, {}, text},
          {156, "ipv6VtepToFecTable", F, {}, text},
          {157, "decapGroups", F, {}, text},
          {159, "srv6EndpointBrief", F, {ref, byte, byte}, none},
          {160, "isCounterInformationValid", F, {ref}, boolean},
          {162, "srv6EndpointDetail", F, {ref, byte, byte}, none},
          {163, "greTunnelTcamEntries", F, {}, text},
          {164, "populateVrfIdToVrfNameMap", F, {}, none},
          {167, "subIntfMapping", F, {byte, byte}, none},
          {168, "subIntfEntryHelper", F, {v8, v8, obj, obj, v2, byte}, encoded},
          {169, "subIntfL2L3EntryHelper", F, {v8, v8, obj, obj, v2}, encoded},
          {170, "subIntfL3EntryHelper", F, {v8, v8, obj, obj, v2}, encoded},
          {171, "subIntfL2EntryHelper", F, {v8, v8, obj, obj, v2}, encoded},
          {172, "subIntfL2L3Encap", F, {obj}, value},
          {173, "subIntfL2L3ISemKey", F, {v8, v4, ref}, value},
          {174, "unmatchedSubIntfLifIndex", F, {v8}, value},
          {175, "populateGlemTables", F, {}, none},
          {176, "pwxLocal", F, {ref}, text},
          {177, "pwxEncap", F, {ref}, text},
          {178, "pwxEncapEntry", F, {ref, byte, v8}, text},
          {179, "pwxDecap", F, {ref}, text},
          {180, "pwxDecapEntry", F, {ref}, text},
          {181, "pwxStatus", F, {ref}, text},
          {182, "pwxStatusHeader", F, {}, text},
          {183, "pwxStatusEntry", F, {ref, ref}, text},
          {184, "pwxStatusEntryFormat", F, {ref, v8, ref}, text},
          {185, "pwxOut", F, {ref, byte, byte}, text},
          {186, "pwxEntry", F, {ref, byte, byte}, text},
          {187, "pweUsesDefaultPortLifSm", F, {ref}, boolean},
          {188, "pwEncapPortInLifIndex", F, {v8}, value},
          {189, "pwEncapTaggedInLifIndex", F, {v8, v2, v2, byte, byte}, value},
          {190, "pwEncapUntaggedInLifIndex", F, {v8}, value},
          {191, "pwDecapInLifIndex", F, {v4, byte}, value},
          {192, "pwEgressInfo", F, {ref, v2}, value},
          {193, "populateRifIndexToVrfMap", F, {}, none},
          {195, "evpnMplsDecap", F, {byte, byte}, none},
          {197, "mvpnDecap", F, {byte}, none},
          {198, "evpnMplsEncapEntryForIntf", F, {v2, v8, v2, ref}, value},
          {201, "evpnMplsEncap", F, {byte}, none},
          {202, "showLabelSharingIsem", F, {byte, byte, ref}, none},
          {203, "allLabelSharingRequests", F, {}, value},
          {204, "fapIsKite", F, {v2}, boolean},
          {205, "initAllIsemEntriesFromShadow", F, {}, none},
          {206, "showLabelSharingLifShadow", F, {byte, byte, ref}, none},
          {207, "showLabelSharingPpmcL2Shadow", F, {byte}, none},
          {208, "pwxHeader", F, {ref}, text},
          {209, "pvlanHeader", F, {}, text},
          {210, "pvlanStatus", F, {}, text},
          {211, "pvlanInterfacesHeader", F, {}, text},
          {212, "pvlanInterfacesStatus", F, {}, text},
          {213, "underlayMrouteV4HeaderStr", F, {}, text},
          {214, "underlayMrouteV6HeaderStr", F, {}, text},
          {217, "underlayMrouteV4HwEntries", F, {}, value},
          {218, "underlayMrouteV6HwEntries", F, {}, value},
          {223, "underlayMroute", F, {byte}, none},
          {224, "vrfSelectionInLifHeader", F, {}, text},
          {225, "printVrfSelectionInLifLegend", F, {}, text},
          {227, "vrfSelectionInLif", F, {byte}, none},
          {228, "vrfSelectionInLifLegend", F, {byte}, none},
          {232, "vrfSelectionTcam", F, {byte}, none},
          {233, "debugPrintSemTables", F, {}, none},
          {234, "iveProfileStatus", F, {v4}, text},
          {235, "iveProfileStatusHeader", F, {}, text},
          {236, "eveProfileStatus", F, {v4, byte}, text},
          {237, "eveProfileStatusHeader", F, {}, text},
          {238, "showTpid", F, {byte}, none},
          {239, "hwShadow", I, {ref}, encoded},
          {240, "epniIsidShadow", I, {ref, obj, obj}, handle},
          {241, "eedbAcShadow", A, {}, encoded},
          {242, "eedbAcSviEgressShadow", A, {}, handle},
          {243, "evecShadow", I, {ref, obj, obj, obj}, handle},
          {244, "lifShadow", I, {ref, obj, obj, obj}, handle},
          {245, "ivecShadow", I, {ref, obj, obj, obj}, handle},
          {246, "fheiIveSizeShadow", I, {ref, obj, obj, obj}, handle},
          {247, "ivectShadow", I, {ref, obj, obj, obj}, handle},
          {248, "tpidShadow", I, {ref, obj, obj}, handle},
          {249, "iVlanDomainShadow", I, {ref, obj, obj, obj}, handle},
          {250, "defaultPortLifShadow", I, {ref, obj, obj, obj}, handle},
          {251, "lifProfileAttrTable", I, {ref, obj, obj}, handle},
          {252, "glemShadow", A, {}, handle},
          {253, "ppmcShadow", A, {}, handle},
          {254, "lemShadow", I, {ref, obj, obj, ref, obj, obj, byte}, handle},
          {255, "tableManager", I, {ref, obj, v4, v4}, handle},
          {256, "semShadow", I, {ref}, handle},
          {257, "aradTcamHwStatus", I, {ref}, handle},
          {258, "tunnelTerminationTcamShadow", I, {ref, obj, obj, obj}, encoded},
          {259, "tunnelTerminationTcamActionShadow", I, {ref, obj, obj, obj}, handle},
          {260, "ip6VrfSelectionTcamHwStatus", I, {ref}, handle},
          {261, "ip6VrfSelectionTcamShadow", I, {ref, obj, obj, obj}, encoded},
          {262, "ip6VrfSelectionActionShadow", I, {ref, obj, obj, obj}, encoded},
          {263, "glemTable", Kind::collection, {ref, ref}, value},
          {264, "fapRevProperties", I, {}, handle},
          {265, "pmToVdStatus", I, {}, handle},
          {266, "gantryChunk", A, {}, handle},
          {315, "allIsemEntriesFromShadow", Kind::collection, {v2, v2}, handle},
          {316, "mdbCapabilitiesMockConfig", I, {}, handle},
          {317, "mdbCapabilitiesMockStatus", I, {}, handle},
          {318, "mdbCapabilitiesMockSm", I, {obj, obj, obj}, handle},
          {319, "oldestFap", Kind::computed, {}, value},
          {320, "alreadyDisplayedLocalPatches", Kind::collection, {ref, byte}, boolean},
          {321, "vlanPhyIntfConfigDir", I, {ref}, handle},
          {322, "vlanPhyIntfConfigLibSm", I, {obj, obj, obj}, handle},
      };
      // Construction parameters 3 to 50: handles but for the output descriptor and the layout.
      const char* names[] = {"subIntfConfigDir",
                             "subIntfStatusDir",
                             "vlanDomainStatus",
                             "bridgingConfig",
                             "lagConfig",
                             "velkSystemStatus",
                             "mdbStatus",
                             "ethLagIntfStatusDir",
                             "vxlanControllerConfig",
                             "vlanToVniMapConfig",
                             "pweStatus",
                             "pwePortConnector",
                             "pweLfib",
                             "pwxDecapInfoTable",
                             "intfEncapServiceIntf",
                             "serviceIntfFwdInfo",
                             "pwxAcStatusColl",
                             "pwxAcDestCliInfoColl",
                             "vrfToRifIndexMapConfig",
                             "unmatchedSubIntfDefaultLifConfig",
                             "evpnStatus",
                             "routingHwRouteStatus",
                             "subIntfOutLifStatus",
                             "tcamGrantStatus",
                             "tcamSharingConfig",
                             "tcamSharingConfigKite",
                             "tcamSharingConfigInLif",
                             "inLifFeatureRequestInputDir",
                             "pmfInfo",
                             "intfVlanIdTable",
                             "defaultPortLifMapping",
                             "privateVlanStatus",
                             "vtiStatusDir",
                             "vxlanVidToFidMap",
                             "fidClassToFidStatus",
                             "outputFileDescriptor",
                             "l3EsemConfig",
                             "inLifParser",
                             "globalTpidProfileConfig",
                             "ivectTable",
                             "ivecTable",
                             "ivecMapping",
                             "evecMapping",
                             "evecStatus",
                             "srv6EndpointConfig",
                             "sidToSoidMapConfig",
                             "counterEngineStatus",
                             "srv6CountersTable"};
      // The loop below runs to a fixed 48, so a name added or dropped has to fail here, at compile
      // time, rather than be left out or read past the array.
      static_assert(std::size(names) == 48);
      for (int i = 0; i < 48; ++i) {
         // Ids follow the order of the names: velkSystemStatus at index 5 becomes 272,
         // outputFileDescriptor at 35 becomes 302 and inLifParser at 37 becomes 304. Moving a name
         // therefore changes the id it is expected under.
         const int id = 267 + i;
         r.push_back(
             {id, names[i], Kind::construction, {}, id == 302 || id == 304 ? value : handle});
      }
      // The generated rows were appended after 322; sorting puts 267 to 314 back between 266 and
      // 315.
      std::sort(r.begin(), r.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
      return r;
   }();
   return rows;
}

// Null when no row has the id, as for 158, which falls in a gap. The table test counts null as a
// failure only if that id does have a record.
const Row* rowOf(int id) {
   for (const Row& r : interface()) {
      if (r.id == id) return &r;
   }
   return nullptr;
}

// Without a default label, compilers that warn about unhandled enumerators point here when a kind
// is added. The return after the switch serves only values outside the listed ones.
Kind kindOf(Pindle::MemberKind k) {
   switch (k) {
      case Pindle::MemberKind::constructionAttribute:
         return Kind::construction;
      case Pindle::MemberKind::computedAttribute:
         return Kind::computed;
      case Pindle::MemberKind::instantiatingAttribute:
         return Kind::instantiating;
      case Pindle::MemberKind::assignedAttribute:
         return Kind::assigned;
      case Pindle::MemberKind::collection:
         return Kind::collection;
      case Pindle::MemberKind::memberFunction:
         return Kind::function;
   }
   return Kind::function;
}

// The code an operation should answer for a member of this kind, before the table test's
// correction for operation 28. Operation 0 reads, 1 sets, 2 removes, 3 counts, 4 gives a version,
// 5 asks for presence, 10 calls a function and 28 looks up a key. An assigned attribute has the
// list {0, 1}, so operation 2 on it gives 1; 77 is in no list and gives 1 for each kind.
std::uint8_t expectedCode(Kind k, int op) {
   auto allowed = [&](std::initializer_list<int> ops) {
      return std::find(ops.begin(), ops.end(), op) != ops.end() ? 0 : 1;
   };
   switch (k) {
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

// One value made and unmade through a record's ValueOps, on bytes that show
// whether anything wrote to them.
class Made {
public:
   // Fills the whole buffer before constructing, so bytes that the value does not set keep 0xab.
   // With no construct function the buffer stays at 0xab throughout.
   explicit Made(const Pindle::ValueOps& ops) : ops_(ops) {
      std::memset(bytes_, 0xab, sizeof bytes_);
      if (ops_.construct) ops_.construct(bytes_);
   }
   // Destroys whatever the buffer holds by then, so a result that a call wrote into the slot is
   // disposed of by its own type's operation.
   ~Made() {
      if (ops_.destroy) ops_.destroy(bytes_);
   }
   // A copy would hold the same bytes and destroy the same value a second time.
   Made(const Made&) = delete;
   Made& operator=(const Made&) = delete;
   void* ptr() { return bytes_; }
   // A snapshot of all 256 bytes, not just the value's size, so a write beyond the value shows up
   // in a comparison too.
   std::vector<unsigned char> bytes() const { return {bytes_, bytes_ + sizeof bytes_}; }

private:
   Pindle::ValueOps ops_;
   // A value made here has to fit into 256 bytes and need no stricter alignment than max_align_t.
   alignas(std::max_align_t) unsigned char bytes_[256];
};

// Default arguments of a record's parameters, made from the record alone.
struct Args {
   // Held through pointers because Made can be neither copied nor moved, and because the addresses
   // stored in pointers must stay put while this vector grows.
   std::vector<std::unique_ptr<Made>> values;
   // One entry per parameter, in record order. The entries point into values, so the array is
   // usable only while this Args lives.
   std::vector<void*> pointers;
   explicit Args(std::span<const Pindle::ParamRecord> params) {
      for (const auto& p : params) {
         if (p.pass == ParamPass::obj) {
            // An obj argument is the object pointer itself, and its default is no object. Other
            // arguments are passed as the address of a value: {ref, obj, v4, v4} of id 255 gives
            // an address, null and two more addresses.
            pointers.push_back(nullptr);
         } else {
            values.push_back(std::make_unique<Made>(p.value));
            pointers.push_back(values.back()->ptr());
         }
      }
   }
};

// Slot for operations 3, 4 and 5, whose answers are plain numbers whatever the member holds. The
// one-byte presence answer takes the first of the four zeroed bytes, and there is nothing to
// destroy.
constexpr Pindle::ValueOps u32Slot{4, 4, [](void* at) { std::memset(at, 0, 4); }, nullptr};

// Calls a member generically: the key and arguments from its parameter
// records, the slot from its result record (count, version and has: 4 and 1 bytes).
struct GenericCall {
   std::uint8_t code;
   bool slotUntouched;
};
GenericCall callGenerically(CliHelper& e, const Pindle::MemberRecord& m, int op) {
   // Has to outlive the call below, since key and argp point into it.
   Args args(m.params);
   // The start for members that are no collections: no key, and the whole argument array.
   void* key = nullptr;
   void* argp = args.pointers.data();
   if (m.kind == Pindle::MemberKind::collection) {
      // A collection's first parameter is its key. What a set takes depends on the entries: if it
      // instantiates them it takes an array of the remaining arguments, so 315 with {v2, v2} gets
      // the address of the array's second element. 263 with {ref, ref} stores plain values and
      // gets the address of the value itself.
      key = args.pointers[0];
      const bool instantiates = m.result == ResultKind::handle;
      argp = instantiates ? static_cast<void*>(&args.pointers[1]) : args.pointers[1];
   } else if (m.kind == Pindle::MemberKind::assignedAttribute) {
      argp = nullptr;  // the new object's raw pointer: null is allowed
   }
   // These answers are not of the member's result type. In a slot made from resultSlot, a count
   // written there would later be destroyed as if it were, say, a handle.
   const bool small = m.kind == Pindle::MemberKind::collection && op >= 3 && op <= 5;
   Made slot(small ? u32Slot : m.resultSlot);
   // Taken after construction, so the bytes of the default value are part of what a refused call
   // must leave unchanged.
   const auto before = slot.bytes();
   const std::uint8_t code = e.inspectField(slot.ptr(), static_cast<std::uint16_t>(m.fieldId),
                                            static_cast<std::uint8_t>(op), key, argp);
   return {code, slot.bytes() == before};
}

// Null when the id has no descriptor, and also when the descriptor yields no record; the table
// test treats both alike.
const Pindle::MemberRecord* recordFor(int id) {
   auto f = Pindle::Inspect::memberByFieldId(Hardware::VelkTunnel::cliHelperType, id);
   return f ? f->member() : nullptr;
}

// Every field id either is not built (no record, 2 for every operation) or is
// built as its row says; then each operation is called with default arguments.
TEST(Dispatch, EachFieldIsNotBuiltOrBuiltAsItsRowSays) {
   // The 127 rows written out plus the 48 generated ones. Adding a row means raising this number.
   EXPECT_EQ(interface().size(), 175u);
   // The operations known to expectedCode plus 77, which no kind takes. Their order matters, as
   // they run on one entity: 1 sets an entry under the default key and 2 removes it again before
   // 28 looks for it.
   const int ops[] = {0, 1, 2, 3, 4, 5, 10, 28, 77};
   // The rows cover 130 to 322; the loop goes one id further at each end.
   for (int id = 129; id <= 323; ++id) {
      const Pindle::MemberRecord* m = recordFor(id);
      const Row* row = rowOf(id);
      // A new entity for each id, so that what one field's calls leave behind, such as the effects
      // of doInit, cannot change the answers for the next.
      Params p;
      auto e = p.create();
      // A missing record is accepted whether or not the id has a row, but then even a read must
      // answer 2 and leave the slot alone.
      if (!m) {
         for (int op : ops) {
            std::uint64_t slot = 0xabab;
            EXPECT_EQ(e->inspectField(&slot, static_cast<std::uint16_t>(id),
                                      static_cast<std::uint8_t>(op), nullptr, nullptr),
                      2)
                << "field " << id << " op " << op;
            EXPECT_EQ(slot, 0xababu);
         }
         continue;
      }
      // Fatal, like the parameter count below: the lines that follow dereference row and then
      // index both lists by the row's length.
      ASSERT_NE(row, nullptr) << "field " << id << " has a record but no place in the interface";
      EXPECT_STREQ(m->name, row->name) << id;
      EXPECT_EQ(kindOf(m->kind), row->kind) << row->name;
      EXPECT_EQ(m->result, row->result) << row->name;
      EXPECT_NE(m->resultType, nullptr) << row->name;
      ASSERT_EQ(m->params.size(), row->params.size()) << row->name;
      for (std::size_t i = 0; i < row->params.size(); ++i) {
         EXPECT_EQ(m->params[i].pass, row->params[i].pass) << row->name << " parameter " << i;
         EXPECT_EQ(m->params[i].width, row->params[i].width) << row->name << " parameter " << i;
         EXPECT_NE(m->params[i].type, nullptr) << row->name << " parameter " << i;
         // Args constructs a value for these from the record, so they need a size. An obj argument
         // is a bare pointer and needs none.
         if (m->params[i].pass != ParamPass::obj) {
            EXPECT_GT(m->params[i].value.size, 0u) << row->name << " parameter " << i;
         }
      }
      // Tests both directions at once: a member without a result must have an empty slot, and a
      // member with a result must not.
      EXPECT_EQ(m->resultSlot.size == 0, row->result == none) << row->name;
      for (int op : ops) {
         // The default address has no family: a failed check (its own test).
         if (id == 147 && op == 10) continue;
         GenericCall c = callGenerically(*e, *m, op);
         std::uint8_t want = expectedCode(row->kind, op);
         // Value collections report a missing key with 4. The collection of id 315 answers 0 with
         // a null handle instead, as IsemEntrySetOperations shows.
         if (want == 0 && op == 28 && id != 315)
            want = 4;  // a fresh entity's collections are empty
         EXPECT_EQ(c.code, want) << row->name << " op " << op;
         // A refused call must not leave a partly written result. Accepted calls are not compared,
         // since their result belongs in the slot.
         if (c.code != 0) {
            EXPECT_TRUE(c.slotUntouched) << row->name << " op " << op;
         }
      }
   }
}

// Entity and parameters for the tests below. p keeps its own handles to the objects it passed on,
// so one such as velkSystemStatus counts 2 references at rest: one in p and one in the entity.
struct DispatchCall : ::testing::Test {
   // Has to stay before e, whose initializer creates the entity from it.
   Params p = Params::loggedHandles();
   CliHelper::Ptr e = p.create();

   // Goes through the descriptor when the id has one. Otherwise it asks the entity directly, so a
   // field that is not built still gives an answer code instead of a call with an empty
   // descriptor.
   std::uint8_t call(int field, int op, void* result, void* key = nullptr, void* args = nullptr) {
      auto f = Pindle::Inspect::memberByFieldId(Hardware::VelkTunnel::cliHelperType, field);
      Pindle::FieldDescriptor d = f ? *f : Pindle::FieldDescriptor{};
      if (!f) return e->inspectField(result, field, op, key, args);
      return Pindle::Inspect::inspectOperation(result, e.ptr(), d, op, key, args);
   }
};

// The refused write comes first: the string in the slot and the entity's name both have to survive
// it before a read replaces the string.
TEST_F(DispatchCall, NameIsReadOnly) {
   Pindle::String out = "untouched";
   EXPECT_EQ(call(130, 1, &out), 1);
   EXPECT_EQ(out, "untouched");
   EXPECT_EQ(e->name(), "VelkTunnelShadowChunk");
   EXPECT_EQ(call(130, 0, &out), 0);
   EXPECT_EQ(out, "VelkTunnelShadowChunk");
}

// Reading a handle gives the caller a reference to release. The count goes from 2 to 3 on the read
// and back to 2 when the handle returned by adoptRaw is dropped at the end of its statement.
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
   // Starts at 9 so that the 0 read back shows the slot was written.
   Hardware::Velk::FapType type = 9;
   EXPECT_EQ(call(319, 0, &type), 0);
   EXPECT_EQ(type, 0u);
}

// Arguments go in as an array in the order of the member's row. For 244, {ref, obj, obj, obj}, the
// first entry is the address of the name and the second is the status pointer itself. Set and
// remove each hand out a reference, so raw is adopted after each call.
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
   // Removal hands out the object that was held and leaves the attribute empty. made keeps that
   // object alive, so comparing the addresses is sound.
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

   // Numbers are passed by address too, and have to be of the record's width, here four bytes
   // each.
   std::uint32_t start = 16, size = 32;
   void* tmArgs[] = {&name, nullptr, &start, &size};
   EXPECT_EQ(call(255, 1, &raw, nullptr, tmArgs), 0);
   velktest::adoptRaw(raw);
   EXPECT_EQ(e->tableManager()->allowedSize(), 32u);
   EXPECT_TRUE(e->tableManager()->hasNotificationActive());
}

// Takes an object that already exists: its pointer stands where an instantiating attribute takes
// the argument array.
TEST_F(DispatchCall, AssignedAttributeTakesTheRawPointer) {
   auto table =
       Pindle::make<Hardware::VelkTunnel::VelkEedbAcTable>("arad-eedb-ac", nullptr, nullptr, 1);
   void* raw = nullptr;
   EXPECT_EQ(call(241, 1, &raw, nullptr, table.ptr()), 0);
   EXPECT_TRUE(e->eedbAcShadow() == table);
   // One reference is table's and one the entity's. raw is not adopted, because this set hands
   // none to the caller; a third would show in the count.
   EXPECT_EQ(table->useCount(), 2u);
   // Removal is refused for this kind. Setting null is what empties the attribute and drops the
   // entity's reference.
   EXPECT_EQ(call(241, 2, &raw), 1);
   EXPECT_EQ(call(241, 1, &raw, nullptr, nullptr), 0);
   EXPECT_FALSE(e->eedbAcShadow());
   EXPECT_EQ(table->useCount(), 1u);
}

// Follows one key of a value collection from absent to set to removed. For the absent key, 28
// answers 4 and leaves out at {5, 5}, while 0 answers 0 and writes a default value.
TEST_F(DispatchCall, GlemTableOperations) {
   Hardware::Velk::FapGlobalOutlif key{0x10, 2};
   Hardware::Velk::EmLocalOutlif out{5, 5};
   EXPECT_EQ(call(263, 28, &out, &key), 4);
   EXPECT_EQ(out, (Hardware::Velk::EmLocalOutlif{5, 5}));
   EXPECT_EQ(call(263, 0, &out, &key), 0);
   EXPECT_EQ(out, Hardware::Velk::EmLocalOutlif{});
   Hardware::Velk::EmLocalOutlif value{2, 0x99};
   std::uint32_t version0 = 0, version1 = 0, count = 0;
   // A set has to change the version; which number it becomes is left open.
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

// Flags cross as bytes and are normalized: 0x80 goes in and 1 comes out. Removal writes the
// removed flag, and removing an absent key is no error but writes 0.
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

// The set takes its key from the argument array, leaving the key parameter null; the lookups and
// the removal use the key parameter.
TEST_F(DispatchCall, IsemEntrySetOperations) {
   std::uint16_t fap = 3;
   void* args[] = {&fap};
   void* raw = nullptr;
   EXPECT_EQ(call(315, 1, &raw, nullptr, args), 0);
   auto made = velktest::adoptRaw(raw);
   EXPECT_EQ(made->useCount(), 2u);
   std::uint16_t other = 4;
   // A start value that is not null, so that the null read back proves the slot was written for
   // the absent key.
   raw = reinterpret_cast<void*>(1);
   EXPECT_EQ(call(315, 28, &raw, &other), 0);
   EXPECT_EQ(raw, nullptr);
   EXPECT_EQ(call(315, 0, &raw, &fap), 0);
   EXPECT_EQ(velktest::adoptRaw(raw).ptr(), made.ptr());
   EXPECT_EQ(call(315, 2, &raw, &fap), 0);
   EXPECT_EQ(velktest::adoptRaw(raw).ptr(), made.ptr());
   EXPECT_EQ(made->useCount(), 1u);
}

// A function without a result must not write to the slot, so the effect on the entity is what
// shows that the call ran.
TEST_F(DispatchCall, CallOfDoInitInLifFeatureSms) {
   std::uint8_t untouched = 0xcd;
   EXPECT_EQ(call(133, 0, &untouched), 1);
   EXPECT_EQ(call(133, 10, &untouched), 0);
   EXPECT_EQ(untouched, 0xcd);
   EXPECT_TRUE(e->vlanPhyIntfConfigLibSm());
}

// Code 2 answers a valid descriptor without an object as well as a descriptor of the same module
// whose number, 100000, is out of range.
TEST_F(DispatchCall, NullObjectAndForeignDescriptorsAnswerNoSuchField) {
   auto f = Pindle::Inspect::member(Hardware::VelkTunnel::cliHelperType, "name");
   ASSERT_TRUE(f);
   Pindle::String out;
   EXPECT_EQ(Pindle::Inspect::inspectOperation(&out, nullptr, *f, 0, nullptr, nullptr), 2);
   Pindle::FieldDescriptor beyond{f->module, 100000};
   EXPECT_EQ(Pindle::Inspect::inspectOperation(&out, e.ptr(), beyond, 0, nullptr, nullptr), 2);
}

}  // namespace
