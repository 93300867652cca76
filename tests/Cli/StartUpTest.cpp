/*
 * Opens the plugin library and checks what a host can find in it through the inspection registry
 * and the dynamic linker. The type table, the constructor parameters and the members are compared
 * with fixed expectations, and one test then creates an entity and works with it through untyped
 * pointers only. The remaining tests cover the name tables, module registration and the default
 * bit layout. Tests that need the library hold a Plugin as their first local, so that it is closed
 * only after the handles and descriptors taken from it are gone.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/InLifParser.h"
#include "VelkTunnel/Cli/NameTables.h"

namespace {

namespace NT = Hardware::VelkTunnel::NameTables;

// Keeps the library open for the length of one test. RTLD_NOW resolves undefined functions while
// loading, so an unresolved one makes dlopen return null here instead of failing at a later call.
// The destructor skips a null handle, and tests assert the handle before using the registry.
struct Plugin {
   void* handle = dlopen(VELK_PLUGIN_PATH, RTLD_NOW);
   ~Plugin() {
      if (handle) dlclose(handle);
   }
};

// What the module is expected to list at one index. The enumerators stay empty for types that are
// not enumerations, and the test compares them even then.
struct TypeSlot {
   const char* name;
   Pindle::TypeKind kind;
   std::vector<std::pair<std::string, int>> enumerators;
};

// The module's 28 types in index order.
const std::vector<TypeSlot>& cliTypes() {
   using K = Pindle::TypeKind;
   // The position in this list is the type's index, so inserting or moving a row shifts every
   // index after it, including the 27 that other checks use for CliHelper.
   static const std::vector<TypeSlot> t = {
       {"Hardware::VelkTunnel::PwEgressInfo", K::value, {}},
       {"Hardware::VelkTunnel::EvpnMplsEncapEntry", K::value, {}},
       {"Hardware::VelkTunnel::EvpnMplsDecapEntry", K::value, {}},
       {"Hardware::VelkTunnel::L2EvpnMplsDecapLabelType",
        K::enumeration,
        {{"imetLabel", 0}, {"evpnLabel", 1}}},
       {"Hardware::VelkTunnel::L2EvpnMplsDecapEntry", K::value, {}},
       {"Hardware::VelkTunnel::L2EvpnMplsVlanAwareDecapEntry", K::value, {}},
       {"Hardware::VelkTunnel::L3EvpnMplsDecapPayloadType",
        K::enumeration,
        {{"mplsPayload", 0}, {"ipPayload", 1}}},
       {"Hardware::VelkTunnel::L3EvpnMplsDecapEntry", K::value, {}},
       {"Hardware::VelkTunnel::MvpnDecapEntry", K::value, {}},
       {"Hardware::VelkTunnel::Srv6EndpointUsidEntry", K::value, {}},
       {"Hardware::VelkTunnel::Srv6EndpointUsidTcamEntry", K::value, {}},
       {"Hardware::VelkTunnel::Srv6EndpointUsidIsemEntry", K::value, {}},
       {"Hardware::VelkTunnel::VxlanUnderlayMrouteEntry", K::value, {}},
       {"Hardware::VelkTunnel::VxlanUnderlayMrouteEntries", K::value, {}},
       {"Hardware::VelkTunnel::LabelSharing::CommandVariant",
        K::enumeration,
        {{"showShadow", 0}, {"showHardware", 1}, {"showDiff", 2}}},
       {"Hardware::VelkTunnel::LabelSharing::LifShadowCommandVariant",
        K::enumeration,
        {{"showPort", 0}, {"showSubInterface", 1}, {"showVlanInterface", 2}}},
       {"Hardware::VelkTunnel::LabelSharing::PortVlan", K::value, {}},
       {"Hardware::VelkTunnel::LabelSharing::PortVlanLookup", K::value, {}},
       {"Hardware::VelkTunnel::LabelSharing::FapIsemEntries", K::entity, {}},
       {"Hardware::VelkTunnel::LabelSharing::FapRequests", K::value, {}},
       {"Hardware::VelkTunnel::LabelSharing::Requests", K::value, {}},
       {"Hardware::VelkTunnel::LabelSharing::InLifField", K::value, {}},
       {"Hardware::VelkTunnel::LabelSharing::InLifAdditionalData", K::value, {}},
       {"Hardware::VelkTunnel::LabelSharing::InLifParser", K::value, {}},
       {"Hardware::VelkTunnel::LabelSharing::IntfFeatureSet", K::entity, {}},
       {"Hardware::VelkTunnel::LabelSharing::InLifFeatureRequestIntfSet", K::entity, {}},
       {"Hardware::VelkTunnel::LabelSharing::InLifFeatureRequestPerTcamId", K::entity, {}},
       {"Hardware::VelkTunnel::CliHelper", K::entity, {}},
   };
   return t;
}

// Each slot is not built (null) or holds its type as the module lists it.
TEST(StartUp, PluginRegistersTheCliModuleInIndexOrder) {
   Plugin plugin;
   // dlerror gives the loader's own reason, such as an unresolved symbol, when the library did not
   // open.
   ASSERT_NE(plugin.handle, nullptr) << dlerror();
   const Pindle::ModuleInspectData* cli = Pindle::Inspect::module("Cli");
   ASSERT_NE(cli, nullptr);
   // Both this size check and the null check on slot 27 must stop the test, as the loop indexes
   // the expected list by the module's own count.
   ASSERT_EQ(cli->types.size(), cliTypes().size());
   ASSERT_NE(cli->types[27], nullptr) << "the entity is always built";
   for (std::size_t i = 0; i < cli->types.size(); ++i) {
      const Pindle::TypeDescriptor* t = cli->types[i];
      // A null slot is a type that was not built, which is allowed for any index but 27.
      if (!t) continue;
      const TypeSlot& want = cliTypes()[i];
      EXPECT_STREQ(t->name, want.name) << i;
      EXPECT_EQ(t->index, i) << want.name;
      // The descriptor has to point back to the module that lists it, so lookups work in both
      // directions.
      EXPECT_EQ(t->module, cli) << want.name;
      EXPECT_EQ(t->kind, want.kind) << want.name;
      std::vector<std::pair<std::string, int>> enumerators;
      // Flattened into pairs so that one comparison covers the names, the values and their order.
      for (const auto& e : t->enumerators) enumerators.emplace_back(e.name, e.value);
      EXPECT_EQ(enumerators, want.enumerators) << want.name;
      // Looking the type up by name must give the very same descriptor, not an equal one.
      EXPECT_EQ(Pindle::Inspect::type(want.name), t);
   }
}

// Generated from the parameter list: every handle names its object type, the
// descriptor is read by value and the layout by reference.
TEST(StartUp, ConstructionParametersNameTheirTypesAndPasses) {
   Plugin plugin;
   ASSERT_NE(plugin.handle, nullptr);
   const Pindle::TypeDescriptor* type = Pindle::Inspect::type("Hardware::VelkTunnel::CliHelper");
   ASSERT_NE(type, nullptr);
   ASSERT_EQ(type->ctorParams.size(), 50u);
   for (std::size_t i = 0; i < 50; ++i) {
      const Pindle::ParamRecord& p = type->ctorParams[i];
      // Parameters 0 and 39 are passed by reference and 37 by value; all others are object
      // handles. Only the by-value one has a width, the 4 bytes of its I32.
      const Pindle::ParamPass want = i == 0 || i == 39 ? Pindle::ParamPass::ref
                                     : i == 37         ? Pindle::ParamPass::val
                                                       : Pindle::ParamPass::obj;
      EXPECT_EQ(p.pass, want) << p.name;
      EXPECT_EQ(p.width, i == 37 ? 4 : 0) << p.name;
      const std::string typeName = p.type;
      // Type names are written without a leading :: and name the object itself, never the handle
      // type that points to it.
      EXPECT_FALSE(typeName.starts_with(":") || typeName.ends_with("Ptr") ||
                   typeName.ends_with("PtrConst"))
          << typeName;
      // From the third parameter on, each has an attribute with the same name and result type.
      // Field ids run in step with the position: parameter 2 is 265 + 2 = 267 and parameter 49 is
      // 314. Inserting a parameter therefore moves the ids of those behind it.
      if (i >= 2) {
         auto attribute = Pindle::Inspect::member(*type, p.name);
         ASSERT_TRUE(attribute) << p.name;
         EXPECT_EQ(attribute->fieldId(), 265 + i) << p.name;
         EXPECT_EQ(std::string(attribute->member()->resultType), typeName) << p.name;
      }
   }
   EXPECT_STREQ(type->ctorParams[2].type, "Interface::SubIntfConfigDir");
   EXPECT_STREQ(type->ctorParams[10].type, "VxlanController::Config");
   EXPECT_STREQ(type->ctorParams[23].type, "Routing::Hardware::RouteStatus");
   EXPECT_STREQ(type->ctorParams[37].type, "I32");
   EXPECT_STREQ(type->ctorParams[46].type, "Krell::Oxa::OxaPdSrv6EndpointConfig");
}

TEST(StartUp, ExportedMapsAreReachableByName) {
   Plugin plugin;
   ASSERT_NE(plugin.handle, nullptr);
   // dlsym searches by linker symbol, so these are the mangled C++ names. Renaming a map or its
   // namespace changes the symbol and has to be repeated here.
   for (const char* symbol : {"_ZN8Hardware10VelkTunnel16rifIndexToVrfMapB5cxx11E",
                              "_ZN8Hardware10VelkTunnel17vrfIdToVrfNameMapB5cxx11E",
                              "_ZN8Hardware10VelkTunnel12LabelSharing13isemLegendMapB5cxx11E"}) {
      EXPECT_NE(dlsym(plugin.handle, symbol), nullptr) << symbol;
   }
   // The maps exist from the start but hold nothing until something fills them.
   EXPECT_TRUE(Hardware::VelkTunnel::rifIndexToVrfMap.empty());
   EXPECT_TRUE(Hardware::VelkTunnel::vrfIdToVrfNameMap.empty());
}

TEST(StartUp, NameTables) {
   EXPECT_EQ(*NT::pvlanStateMap.get(Hardware::Velk::PvlanState::configured), "configured");
   EXPECT_EQ(*NT::pvlanStateMap.get(Hardware::Velk::PvlanState::enabled), "enabled");
   EXPECT_EQ(*NT::pvlanStateMap.get(Hardware::Velk::PvlanState::failed), "failed");
   // A value without a name gives a null pointer, so callers must test the result before
   // dereferencing it. The same holds for VLAN type 0 and tag format 34.
   EXPECT_EQ(NT::pvlanStateMap.get(static_cast<Hardware::Velk::PvlanState>(3)), nullptr);
   EXPECT_EQ(NT::vlanTypeMap.get(static_cast<Bridging::VlanType>(0)), nullptr);
   EXPECT_STREQ(*NT::vlanTypeMap.get(Bridging::VlanType::isolated), "isolated");
   EXPECT_STREQ(*NT::vlanTypeMap.get(Bridging::VlanType::community), "community");
   EXPECT_EQ(NT::vlanTagFormatMap.size(), 34u);
   // A sample of the 34 formats that includes the first key, 0, and the last, 33.
   const std::map<int, std::string> tags = {{0, "Invalid"}, {8, "T8"},   {13, "SC2"},
                                            {14, "T14"},    {29, "T29"}, {30, "TV"},
                                            {31, "TL2TS"},  {32, "U"},   {33, "TMax"}};
   for (const auto& [k, v] : tags) EXPECT_STREQ(*NT::vlanTagFormatMap.get(k), v.c_str()) << k;
   EXPECT_EQ(NT::vlanTagFormatMap.get(34), nullptr);
   EXPECT_EQ(NT::vlanDomainList, (std::vector<std::uint32_t>{0, 1}));
   std::vector<std::pair<std::string, int>> legend;
   for (const auto& [k, v] : Hardware::VelkTunnel::LabelSharing::isemLegendMap) {
      legend.emplace_back(k, static_cast<int>(v));
   }
   // The pairs are expected in name order, not in number order: Flowspec with 6 comes first and
   // Qos with 1 third.
   EXPECT_EQ(legend,
             (std::vector<std::pair<std::string, int>>{
                 {"Flowspec", 6}, {"Pbr", 2}, {"Qos", 1}, {"V4", 3}, {"V6", 4}, {"V6Egress", 5}}));
}

// A host that knows nothing of the library's C++ types: find the type, create
// an entity from 50 untyped pointers, list and resolve members, call them.
TEST(StartUp, HostCreatesAndUsesTheEntityThroughTheRegistryOnly) {
   // Declared before the entity so that it is destroyed after it; the entity's code lives in the
   // library and must still be loaded when its last reference goes.
   Plugin plugin;
   ASSERT_NE(plugin.handle, nullptr);
   const Pindle::TypeDescriptor* type = Pindle::Inspect::type("Hardware::VelkTunnel::CliHelper");
   ASSERT_NE(type, nullptr);
   EXPECT_EQ(type->index, 27u);
   ASSERT_NE(type->creator, nullptr);
   ASSERT_EQ(type->ctorParams.size(), 50u);
   EXPECT_STREQ(type->ctorParams[37].name, "outputFileDescriptor");
   EXPECT_STREQ(type->ctorParams[39].name, "inLifParser");

   Pindle::String name = "chunk";
   int fd = 1;
   auto parser = Hardware::VelkTunnel::LabelSharing::InLifParser::inLifParser();
   // One untyped pointer for each constructor parameter, by position. The name, the descriptor and
   // the layout need a real address because they are passed by reference or by value; the other 47
   // are object handles and may be null.
   std::vector<void*> args(50, nullptr);
   args[0] = &name;
   args[37] = &fd;
   args[39] = &parser;
   void* raw = nullptr;
   type->creator(&raw, args);
   ASSERT_NE(raw, nullptr);
   // The creator hands over one reference with the raw pointer. adopt takes that reference without
   // adding another, so the entity is freed when this handle is cleared.
   auto entity = Pindle::Ptr<Pindle::Node>::adopt(static_cast<Pindle::Node*>(raw));
   EXPECT_EQ(entity->typeData(), type);

   std::set<int> ids;
   for (const Pindle::MemberRecord& m : type->members()) {
      // insert reports false for an id already seen, so a duplicate field id fails here.
      EXPECT_TRUE(ids.insert(m.fieldId).second) << m.fieldId;
      EXPECT_GE(m.fieldId, 130);
      EXPECT_LE(m.fieldId, 322);
      EXPECT_NE(m.handler, nullptr) << m.name;
   }
   // These ids lie inside the range of 130 to 322 but must have no member record.
   for (int unreflected : {158, 161, 165, 166, 194, 196, 199, 200, 215, 216, 219, 220, 221, 222,
                           226, 229, 230, 231}) {
      EXPECT_FALSE(ids.count(unreflected));
   }

   auto lif = Pindle::Inspect::member(*type, "lifShadow");
   ASSERT_TRUE(lif);
   const Pindle::MemberRecord* m = lif->member();
   EXPECT_EQ(lif->fieldId(), 244);
   EXPECT_EQ(m->kind, Pindle::MemberKind::instantiatingAttribute);
   ASSERT_EQ(m->params.size(), 4u);
   EXPECT_EQ(m->params[0].pass, Pindle::ParamPass::ref);
   EXPECT_EQ(m->params[3].pass, Pindle::ParamPass::obj);

   Pindle::String table = "arad-lif";
   // One entry for each of the four parameters; only the table name, passed by reference, needs an
   // address here.
   void* setArgs[] = {&table, nullptr, nullptr, nullptr};
   void* made = nullptr;
   // Operation 1 on an instantiating attribute creates the object and writes a pointer to it, with
   // a reference for the caller, into the result slot.
   EXPECT_EQ(Pindle::Inspect::inspectOperation(&made, entity.ptr(), *lif, 1, nullptr, setArgs), 0);
   ASSERT_NE(made, nullptr);
   auto madeRef = Pindle::Ptr<Pindle::Node>::adopt(static_cast<Pindle::Node*>(made));
   // One reference is the caller's and the other is the entity's own, since the attribute keeps
   // what it created.
   EXPECT_EQ(madeRef->useCount(), 2u);

   auto nameField = Pindle::Inspect::member(*type, "name");
   Pindle::String out;
   // Operation 0 reads the attribute. The result goes into out, which must already be a
   // constructed string.
   EXPECT_EQ(Pindle::Inspect::inspectOperation(&out, entity.ptr(), *nameField, 0, nullptr, nullptr),
             0);
   EXPECT_EQ(out, "chunk");
   // Clearing the last handle destroys the entity and drops its reference, so the object it made
   // lives on with the caller's reference alone.
   entity = nullptr;
   EXPECT_EQ(madeRef->useCount(), 1u);
}

TEST(StartUp, ModulesRegisterAndUnregister) {
   // Static, like the module data below, because the registry hands back the address of the data
   // it was given and so must not outlive it. The single null entry stands for a type that was not
   // built.
   static const Pindle::TypeDescriptor* const none[] = {nullptr};
   static const Pindle::ModuleInspectData probe{"StartUpProbe", none, {}};
   probe.loaded();
   // Loading twice must not count twice: the one unloaded call below is enough to remove the
   // module.
   probe.loaded();
   EXPECT_EQ(Pindle::Inspect::module("StartUpProbe"), &probe);
   probe.unloaded();
   EXPECT_EQ(Pindle::Inspect::module("StartUpProbe"), nullptr);
   // This test opens no Plugin, so Cli has to be registered without one, and removing another
   // module must leave it in place.
   EXPECT_NE(Pindle::Inspect::module("Cli"), nullptr);
}

// Pins the default layout through its text form. The first five fields fill 64 bits without a gap:
// 10 + 10 + 10 + 15 + 19 = 64, each offset being the sum of the widths before it, as with macl at
// 10 + 10 + 10 + 15 = 45. From policerIdxMeterA on, the offsets start again at 0.
TEST(StartUp, DefaultInLifLayout) {
   auto p = Hardware::VelkTunnel::LabelSharing::InLifParser::inLifParser();
   const std::string f = "Hardware::VelkTunnel::LabelSharing::InLifField";
   EXPECT_EQ(p.stringValue(), "Hardware::VelkTunnel::LabelSharing::InLifParser(ipv4=" + f +
                                  "(width=10, offset=0, lifFeatureType=24), ipv6=" + f +
                                  "(width=10, offset=10, lifFeatureType=25), qos=" + f +
                                  "(width=10, offset=20, lifFeatureType=29), pbr=" + f +
                                  "(width=15, offset=30, lifFeatureType=26), macl=" + f +
                                  "(width=19, offset=45, lifFeatureType=20), policerIdxMeterA=" +
                                  f + "(width=18, offset=0, lifFeatureType=15), l2PF=" + f +
                                  "(width=5, offset=37, lifFeatureType=18), policerIdxMeterB=" + f +
                                  "(width=12, offset=44, lifFeatureType=13), sflowSubintf=" + f +
                                  "(width=1, offset=55, lifFeatureType=35))");
   Hardware::VelkTunnel::LabelSharing::InLifParser other = p;
   EXPECT_EQ(other, p);
   // Moving one offset from 45 to 46 is enough to make two layouts differ, so equality reaches
   // into the nested fields.
   other.macl.offset = 46;
   EXPECT_NE(other, p);
   // A layout built without arguments is empty and counts as false; the default layout comes from
   // inLifParser(), not from the constructor.
   EXPECT_FALSE(Hardware::VelkTunnel::LabelSharing::InLifParser{});
   EXPECT_TRUE(p);
}

}  // namespace
