/*
 * Pins down how CliHelper owns its objects: it holds one reference per handle, makes or keeps
 * objects in its "Is" setters, hands them back from its "Del" deleters and releases what is left
 * in a fixed order. Apart from the Instantiate test, each test builds the entity from a Params,
 * then compares handles, values, use counts or notification states. A setter called with equal
 * arguments has to return the stored object, and a differing argument has to replace it. The
 * release-order test reads releaseLog, which is process-wide state and so has to be cleared before
 * the part being measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Hardware/Velk/GlemTable.h"
#include "Hardware/Velk/PpmcTable.h"
#include "VelkTunnel/Cli/Instantiate.h"
#include "support/CliHelperFixture.h"

namespace {

using Hardware::VelkTunnel::CliHelper;
using velktest::Params;
using velktest::releaseLog;

// The use counts go 1, 2, 1: the Params alone, the Params and the entity, then the Params alone
// again. Whole sets of counts are checked, so a single handle stored twice or not released is
// enough to fail.
TEST(CliHelperEntity, HoldsOneReferencePerHandleForItsLife) {
   Params p = Params::loggedHandles();
   auto before = p.useCounts();
   // Each handle has to start with one owner, or the count of 2 expected below would not show that
   // the entity added exactly one.
   ASSERT_TRUE(std::all_of(before.begin(), before.end(), [](auto c) { return c == 1; }));
   {
      auto e = p.create();
      auto during = p.useCounts();
      EXPECT_TRUE(std::all_of(during.begin(), during.end(), [](auto c) { return c == 2; }));
      EXPECT_EQ(e->useCount(), 1u);
      EXPECT_EQ(e->name(), "VelkTunnelShadowChunk");
      EXPECT_EQ(e->outputFileDescriptor(), 7);
      EXPECT_EQ(e->inLifParser(), Hardware::VelkTunnel::LabelSharing::InLifParser::inLifParser());
      EXPECT_TRUE(e->bridgingConfig() == p.bridgingConfig);
      EXPECT_TRUE(e->srv6CountersTable() == p.srv6CountersTable);
      EXPECT_EQ(p.bridgingConfig->useCount(), 2u) << "a reader's copy is gone after the statement";
   }
   EXPECT_EQ(p.useCounts(), before);
}

// An entity built from a default Params must still answer: handle accessors give null, oldestFap
// gives 0 with no status to ask, and glemTable is empty.
TEST(CliHelperEntity, AllNullHandlesAreStoredAsNull) {
   Params p;
   auto e = p.create();
   EXPECT_FALSE(e->gantry());
   EXPECT_FALSE(e->velkSystemStatus());
   EXPECT_FALSE(e->l3EsemConfig());
   EXPECT_FALSE(e->srv6CountersTable());
   EXPECT_FALSE(e->lifShadow());
   EXPECT_EQ(e->oldestFap(), 0u);
   EXPECT_EQ(e->glemTable().size(), 0u);
}

TEST(CliHelperEntity, OldestFapFollowsTheStatus) {
   Params p;
   auto status = Pindle::make<Hardware::Velk::Status>();
   status->fapTypeIs(Hardware::Velk::fapTypeJericho2);
   p.velkSystemStatus = status;
   auto e = p.create();
   EXPECT_EQ(e->oldestFap(), 3u);
   // The type changes after the entity was created, so the second reading shows that oldestFap
   // follows the status and is not fixed at construction.
   status->fapTypeIs(Hardware::Velk::fapTypeJericho);
   EXPECT_EQ(e->oldestFap(), 2u);
}

// The same construction arguments go through three paths, the direct one, the factory and the
// reflective one with untyped pointers, and the entities must not differ in any listed parameter.
TEST(CliHelperEntity, CreationPathsGiveEqualEntities) {
   Params p = Params::loggedHandles();
   auto a = p.create();
   auto b = p.createByFactory();
   auto args = p.reflectiveArgs();
   CliHelper* raw = nullptr;
   CliHelper::genericIfConstructFromCtorArgs(&raw, args);
   // adopt takes over the reference that comes with raw and adds none, hence the count of 1
   // checked below.
   auto c = CliHelper::Ptr::adopt(raw);
   ASSERT_TRUE(c);
   EXPECT_EQ(c->useCount(), 1u);
   for (const CliHelper* e : {b.ptr(), c.ptr()}) {
      EXPECT_EQ(e->name(), a->name());
      EXPECT_TRUE(e->gantry() == a->gantry());
// Expands to one comparison per listed parameter, so a parameter added to VELK_CLIHELPER_PARAMS is
// covered here without further work. Both kinds of list entry get the same check.
#define VELK_TEST_SAME(name, Type, field) EXPECT_TRUE(e->name() == a->name()) << #name;
      VELK_CLIHELPER_PARAMS(VELK_TEST_SAME, VELK_TEST_SAME)
#undef VELK_TEST_SAME
   }
   // The Params and the entities a, b and c make four owners; the argument vector holds no
   // reference of its own.
   EXPECT_EQ(p.bridgingConfig->useCount(), 4u);
}

TEST(CliHelperEntity, ReflectiveCreationTakesNullObjectPointers) {
   Params p;
   auto args = p.reflectiveArgs();
   CliHelper* raw = nullptr;
   CliHelper::genericIfConstructFromCtorArgs(&raw, args);
   auto e = CliHelper::Ptr::adopt(raw);
   EXPECT_FALSE(e->velkSystemStatus());
   EXPECT_EQ(e->name(), p.name);
   // This list of 49 null pointers has to be refused by an exception. e already owns the entity
   // that raw was set to, so raw must not be adopted a second time.
   EXPECT_THROW(CliHelper::genericIfConstructFromCtorArgs(&raw, std::vector<void*>(49, nullptr)),
                std::invalid_argument);
}

TEST(CliHelperEntity, CreationIsTrackedPerType) {
   auto& tracker = CliHelper::memAllocationTracker();
   // The starting count is taken as the base, so entities alive elsewhere in the process do not
   // disturb the check.
   auto live = tracker.live();
   {
      auto e = Params().create();
      EXPECT_EQ(tracker.live(), live + 1);
   }
   EXPECT_EQ(tracker.live(), live);
}

// Setter pattern, shown on lifShadow.
struct LifShadowSetter : ::testing::Test {
   // Members are initialised in declaration order, so p has to come before e, which is created
   // from it. The calls of a test share these handles, so that arguments differ only where the
   // test changes them.
   Params p;
   CliHelper::Ptr e = p.create();
   Hardware::Velk::Status::PtrConst status = Pindle::make<Hardware::Velk::Status>();
   Hardware::VelkTunnel::FapRevProperties::PtrConst frp =
       Pindle::make<Hardware::VelkTunnel::FapRevProperties>();
   Hardware::VelkTunnel::InLifCapacity::PtrConst capacity =
       Pindle::make<Hardware::VelkTunnel::InLifCapacity>();
};

TEST_F(LifShadowSetter, EqualArgumentsKeepTheObject) {
   auto first = e->lifShadowIs("arad-lif", status, frp, capacity);
   // The allocation count also catches a table that is built just to be compared and then thrown
   // away, which equal handles alone would not show.
   auto& tracker = Vorn::AllocTrackTypeInfo::forType(typeid(Hardware::VelkTunnel::AradIhpLifTable));
   auto made = tracker.allocations();
   // The name is a separately built string here, so equal text is enough to count as the same
   // argument.
   auto second = e->lifShadowIs(Pindle::String("arad-lif"), status, frp, capacity);
   EXPECT_TRUE(first == second);
   EXPECT_EQ(tracker.allocations(), made);
   EXPECT_TRUE(e->lifShadow() == first);
}

TEST_F(LifShadowSetter, AnyDifferentArgumentReplacesAndReleases) {
   struct Case {
      const char* what;
      Pindle::String name;
      // The flags choose which handle is swapped; the last two cases leave all of them false and
      // vary the name alone.
      bool otherStatus, otherFrp, nullCapacity;
   };
   const Case cases[] = {
       {"another status object", "arad-lif", true, false, false},
       {"another revision-properties object", "arad-lif", false, true, false},
       {"null capacity", "arad-lif", false, false, true},
       {"name differing in case", "Arad-lif", false, false, false},
       {"longer name", "arad-lif ", false, false, false},
   };
   for (const Case& c : cases) {
      // Puts the base arguments back for each case, so that every replacement starts from the same
      // table and not from the previous case's.
      auto old = e->lifShadowIs("arad-lif", status, frp, capacity);
      // The two owners are the local handle and the entity's attribute.
      ASSERT_EQ(old->useCount(), 2u) << c.what;
      // The other status and revision properties are new objects made just like the fixture's, so
      // a new table shows that handles are compared by identity and not by content.
      auto fresh =
          e->lifShadowIs(c.name, c.otherStatus ? Pindle::make<Hardware::Velk::Status>() : status,
                         c.otherFrp ? Pindle::make<Hardware::VelkTunnel::FapRevProperties>() : frp,
                         c.nullCapacity ? nullptr : capacity);
      EXPECT_FALSE(fresh == old) << c.what;
      EXPECT_EQ(old->useCount(), 1u) << c.what << ": the attribute released it";
      EXPECT_TRUE(e->lifShadow() == fresh) << c.what;
   }
}

// Null has to equal null in the argument comparison, or repeated calls without these objects would
// rebuild the table each time.
TEST_F(LifShadowSetter, NullHandlesCompareEqual) {
   auto a = e->lifShadowIs("arad-lif", nullptr, nullptr, nullptr);
   auto b = e->lifShadowIs("arad-lif", nullptr, nullptr, nullptr);
   EXPECT_TRUE(a == b);
}

TEST_F(LifShadowSetter, DeleterHandsTheObjectBackOnce) {
   // Deleting when nothing is set gives null and no error, both before the first set and after a
   // delete.
   EXPECT_FALSE(e->lifShadowDel());
   auto made = e->lifShadowIs("arad-lif", status, frp, capacity);
   auto removed = e->lifShadowDel();
   EXPECT_TRUE(removed == made);
   // made and removed are the two owners; a count of 3 would mean that the attribute had kept its
   // reference.
   EXPECT_EQ(made->useCount(), 2u);
   EXPECT_FALSE(e->lifShadow());
   EXPECT_FALSE(e->lifShadowDel());
}

// There are no arguments that could differ, so a repeated call has to return the same object. The
// language leaves open which side of == runs first, and the result does not depend on it.
TEST(CliHelperSetters, NoArgumentSettersKeepAnExistingObject) {
   auto e = Params().create();
   EXPECT_TRUE(e->fapRevPropertiesIs() == e->fapRevPropertiesIs());
   EXPECT_TRUE(e->pmToVdStatusIs() == e->pmToVdStatusIs());
   EXPECT_TRUE(e->mdbCapabilitiesMockConfigIs() == e->mdbCapabilitiesMockConfigIs());
   EXPECT_TRUE(e->mdbCapabilitiesMockStatusIs() == e->mdbCapabilitiesMockStatusIs());
}

TEST(CliHelperSetters, LemShadowComparesEveryArgument) {
   auto e = Params().create();
   auto status = Pindle::make<Hardware::Velk::Status>();
   auto a = e->lemShadowIs("lem-table", status, nullptr, "audit", nullptr, nullptr, false);
   EXPECT_TRUE(a == e->lemShadowIs("lem-table", status, nullptr, "audit", nullptr, nullptr, false));
   EXPECT_FALSE(a ==
                e->lemShadowIs("lem-table", status, nullptr, "Audit", nullptr, nullptr, false));
   // The "Audit" call above has replaced the table, so the current one is read back; the next call
   // then differs from it in the last flag alone.
   auto b = e->lemShadow();
   EXPECT_FALSE(b == e->lemShadowIs("lem-table", status, nullptr, "Audit", nullptr, nullptr, true));
}

// Creation switches a table manager's notifications on and tableManagerDel switches them off.
// Going from 0x100 to 0x200 in the last argument is what forces the replacement in between.
TEST(CliHelperSetters, TableManagerNotificationsFollowCreationAndDeletion) {
   auto e = Params().create();
   Gantry::GantryChunk::Ptr chunk = velktest::logged<velktest::TestChunk>("chunk");
   auto first = e->tableManagerIs("VelkTunnel", chunk, 0x1000, 0x100);
   EXPECT_TRUE(first->hasNotificationActive());
   EXPECT_TRUE(first == e->tableManagerIs("VelkTunnel", chunk, 0x1000, 0x100));
   auto second = e->tableManagerIs("VelkTunnel", chunk, 0x1000, 0x200);
   EXPECT_FALSE(first == second);
   EXPECT_TRUE(second->hasNotificationActive());
   EXPECT_TRUE(first->hasNotificationActive()) << "a replaced table manager is left as it was";
   // Only the local handle is left, so the entity has dropped the replaced manager even though it
   // did not switch it off.
   EXPECT_EQ(first->useCount(), 1u);
   auto removed = e->tableManagerDel();
   EXPECT_TRUE(removed == second);
   EXPECT_FALSE(removed->hasNotificationActive());
   EXPECT_FALSE(e->tableManagerDel());
}

TEST(CliHelperSetters, StateMachinesSwitchNotifications) {
   Params p = Params::loggedHandles();
   auto e = p.create();
   auto dir = e->vlanPhyIntfConfigDirIs("VelkTunnel");
   auto sm = e->vlanPhyIntfConfigLibSmIs(p.bridgingConfig, p.lagConfig, dir);
   EXPECT_TRUE(sm->hasNotificationActive());
   sm->hasNotificationActiveIs(false);  // to see that an equal call leaves it alone
   EXPECT_TRUE(sm == e->vlanPhyIntfConfigLibSmIs(p.bridgingConfig, p.lagConfig, dir));
   // Still off, so the equal call returned the stored object without running the step that
   // switches a new one on.
   EXPECT_FALSE(sm->hasNotificationActive());
   // Back on before the replacement, so that the later check can tell an untouched state machine
   // from one that was switched off.
   sm->hasNotificationActiveIs(true);
   auto other = e->vlanPhyIntfConfigLibSmIs(p.bridgingConfig, Pindle::make<Lag::Config>(), dir);
   EXPECT_FALSE(other == sm);
   EXPECT_TRUE(other->hasNotificationActive());
   EXPECT_TRUE(sm->hasNotificationActive()) << "the replaced one is not switched off";
   auto removed = e->vlanPhyIntfConfigLibSmDel();
   EXPECT_TRUE(removed == other);
   EXPECT_FALSE(removed->hasNotificationActive());
   EXPECT_FALSE(e->vlanPhyIntfConfigLibSmDel());

   EXPECT_FALSE(e->mdbCapabilitiesMockSmDel());
   auto config = e->mdbCapabilitiesMockConfigIs();
   auto status = e->mdbCapabilitiesMockStatusIs();
   // The local status comes from the test, while the config and status come from the entity's own
   // setters; the same three handles are passed twice to show that the state machine is kept.
   auto local = Pindle::make<VelkMdb::MdbLocalStatus>();
   auto mdb = e->mdbCapabilitiesMockSmIs(local, config, status);
   EXPECT_TRUE(mdb->hasNotificationActive());
   EXPECT_TRUE(mdb == e->mdbCapabilitiesMockSmIs(local, config, status));
   EXPECT_TRUE(e->mdbCapabilitiesMockSmDel() == mdb);
   EXPECT_FALSE(mdb->hasNotificationActive());
}

// doInitInLifFeatureSms makes the directory and the state machine from the entity's own bridging
// and LAG configuration. Because it goes by equal arguments, a second run has to leave both
// objects in place, and so it may be repeated.
TEST(CliHelperSetters, InLifFeatureStateIsMadeOnceForTheSameConfiguration) {
   Params p = Params::loggedHandles();
   auto e = p.create();
   e->doInitInLifFeatureSms();
   auto dir = e->vlanPhyIntfConfigDir();
   auto sm = e->vlanPhyIntfConfigLibSm();
   ASSERT_TRUE(dir && sm);
   EXPECT_EQ(dir->name(), "VelkTunnel");
   EXPECT_TRUE(sm->bridgingConfig() == p.bridgingConfig);
   EXPECT_TRUE(sm->lagConfig() == p.lagConfig);
   EXPECT_TRUE(sm->vlanPhyIntfConfigDir() == dir);
   e->doInitInLifFeatureSms();
   EXPECT_TRUE(e->vlanPhyIntfConfigDir() == dir);
   EXPECT_TRUE(e->vlanPhyIntfConfigLibSm() == sm);
}

// A node whose constructor throws for negative values, which lets a test make Instantiate fail
// while it is building the object.
struct Fragile : Pindle::Node {
   PINDLE_HANDLES(Fragile)
   explicit Fragile(int v) : v_(v) {
      if (v < 0) throw std::runtime_error("refused");
   }
   // The tuple holds a reference to v_ and not a copy, so it must not outlive the node.
   auto ctorArgs() const noexcept { return std::tie(v_); }
   int v_;
};

// The new object has to be built before the slot is touched. With 1 the slot is filled, with -1
// the constructor throws, and the slot must still hold the first node, owned by slot and first.
TEST(CliHelperSetters, AConstructorExceptionLeavesThePreviousObject) {
   Fragile::Ptr slot;
   auto first = Hardware::VelkTunnel::Instantiate::in(slot, 1);
   EXPECT_THROW(Hardware::VelkTunnel::Instantiate::in(slot, -1), std::runtime_error);
   EXPECT_TRUE(slot == first);
   EXPECT_EQ(first->useCount(), 2u);
}

TEST(CliHelperCollections, LocalPatchFlags) {
   auto e = Params().create();
   e->alreadyDisplayedLocalPatchesIs("p1", true);
   e->alreadyDisplayedLocalPatchesIs("p2", false);
   EXPECT_TRUE(e->alreadyDisplayedLocalPatches("p1"));
   // Keys are case-sensitive: "P1" was not set and reads as false.
   EXPECT_FALSE(e->alreadyDisplayedLocalPatches("P1"));
   EXPECT_TRUE(e->alreadyDisplayedLocalPatchesDel("p1"));
   EXPECT_FALSE(e->alreadyDisplayedLocalPatchesDel("p1"));
   // p2 was stored as false, and deleting it gives the same result as deleting an absent key, so
   // the return value cannot tell the two apart. The size of 0 shows that its entry is gone.
   EXPECT_FALSE(e->alreadyDisplayedLocalPatchesDel("p2"));
   EXPECT_EQ(e->alreadyDisplayedLocalPatches().size(), 0u);
}

TEST(CliHelperCollections, IsemEntrySetsAreMadeOncePerFap) {
   auto e = Params().create();
   auto a = e->allIsemEntriesFromShadowIs(3);
   EXPECT_EQ(a->fapId(), 3);
   EXPECT_TRUE(a == e->allIsemEntriesFromShadowIs(3));
   // Reading an id that was not set gives null, not a newly made set.
   EXPECT_FALSE(e->allIsemEntriesFromShadow(4));
   EXPECT_TRUE(e->allIsemEntriesFromShadowDel(3) == a);
   EXPECT_FALSE(e->allIsemEntriesFromShadowDel(3));
}

TEST(CliHelperCollections, GlemTableDefaultsWhenAbsent) {
   auto e = Params().create();
   Hardware::Velk::FapGlobalOutlif key{0x1234, 1};
   // An absent key reads as this default pair, so the value alone does not prove that an entry
   // exists; glemTableGet and glemTableHas answer that.
   EXPECT_EQ(e->glemTable(key), (Hardware::Velk::EmLocalOutlif{0x800, 0xffffffff}));
   EXPECT_FALSE(e->glemTableGet(key));
   e->glemTableIs(key, {1, 0x55});
   EXPECT_EQ(e->glemTable(key), (Hardware::Velk::EmLocalOutlif{1, 0x55}));
   // Deletion returns the stored value, and the key is absent afterwards.
   EXPECT_EQ(e->glemTableDel(key), (Hardware::Velk::EmLocalOutlif{1, 0x55}));
   EXPECT_FALSE(e->glemTableHas(key));
}

// The release order, seen through the doubles: the instantiating attributes in
// declaration order (each table dies with its own status double), the ISEM
// sets, the MDB and VLAN state, then the members in reverse declaration order.
TEST(CliHelperEntity, ReleasesInItsOrder) {
   releaseLog().clear();
   Params p = Params::loggedHandles();
   auto e = p.create();
   // Each table gets a status double that nobody else holds, so the tag logged when the status
   // dies marks the release of its table.
   auto status = [](const char* tag) {
      return Hardware::Velk::Status::PtrConst(velktest::logged<Hardware::Velk::Status>(tag));
   };
   auto frp = e->fapRevPropertiesIs();
   e->epniIsidShadowIs("epni", status("epni"), frp);
   e->evecShadowIs("evec", status("evec"), frp, nullptr);
   e->lifShadowIs("lif", status("lif"), frp, nullptr);
   e->ivecShadowIs("ivec", status("ivec"), frp, nullptr);
   e->fheiIveSizeShadowIs("fhei", status("fhei"), frp, nullptr);
   e->ivectShadowIs("ivect", status("ivect"), frp, nullptr);
   e->tpidShadowIs("tpid", status("tpid"), frp);
   e->iVlanDomainShadowIs("ivd", status("ivd"), frp, nullptr);
   e->defaultPortLifShadowIs("dpl", status("dpl"), frp, nullptr);
   e->lifProfileAttrTableIs("lifProfile", status("lifProfile"), frp);
   e->lemShadowIs("lem", status("lem"), nullptr, "audit", nullptr, nullptr, false);
   e->tableManagerIs("VelkTunnel", velktest::logged<velktest::TestChunk>("tableManagerChunk"), 0,
                     0);
   e->tunnelTerminationTcamShadowIs("ttTcam", status("ttTcam"), frp, nullptr);
   e->tunnelTerminationTcamActionShadowIs("ttAction", status("ttAction"), frp, nullptr);
   e->ip6VrfSelectionTcamShadowIs("ip6Tcam", status("ip6Tcam"), frp, nullptr);
   e->ip6VrfSelectionActionShadowIs("ip6Action", status("ip6Action"), frp, nullptr);
   e->mdbCapabilitiesMockSmIs(
       VelkMdb::MdbLocalStatus::PtrConst(velktest::logged<VelkMdb::MdbLocalStatus>("mdbSm")),
       nullptr, nullptr);
   e->vlanPhyIntfConfigLibSmIs(nullptr, nullptr, nullptr);
   // From here on the logged object is itself the attribute, so its tag marks its own release and
   // not that of a status it holds.
   e->eedbAcShadowIs(velktest::logged<Hardware::VelkTunnel::VelkEedbAcTable>("eedbAcShadow", "a",
                                                                             nullptr, nullptr, 0));
   e->eedbAcSviEgressShadowIs(velktest::logged<Hardware::VelkTunnel::VelkEedbAcTable>(
       "eedbAcSviEgressShadow", "b", nullptr, nullptr, 0));
   e->glemShadowIs(
       velktest::logged<Hardware::Velk::GlemTable>("glemShadow", "glem", nullptr, nullptr));
   e->ppmcShadowIs(
       velktest::logged<Hardware::Velk::PpmcTable>("ppmcShadow", "ppmc", nullptr, nullptr));
   e->gantryChunkIs(velktest::logged<velktest::TestChunk>("gantryChunk"));
   // These handles keep the three objects alive after the entity, so that their notifications can
   // be read then. They also keep what those objects hold out of the log, which is why
   // tableManagerChunk and mdbSm are not expected.
   auto sm = e->vlanPhyIntfConfigLibSm();
   auto tm = e->tableManager();
   auto mdbSm = e->mdbCapabilitiesMockSm();
   frp = nullptr;
   p = Params();  // the entity now holds the only references to the construction doubles
   // Cleared only after the test's own handles and the Params are gone, so that what follows in
   // the log comes from the entity's end alone.
   releaseLog().clear();
   e = nullptr;
   // Destruction has to switch notifications off as the deleters do, even for objects that others
   // still hold.
   EXPECT_FALSE(tm->hasNotificationActive());
   EXPECT_FALSE(sm->hasNotificationActive());
   EXPECT_FALSE(mdbSm->hasNotificationActive());
   std::vector<std::string> expected = {
       "epni", "evec",       "lif", "ivec",   "fhei",     "ivect",   "tpid",     "ivd",
       "dpl",  "lifProfile", "lem", "ttTcam", "ttAction", "ip6Tcam", "ip6Action"};  // mdbSm is held
                                                                                    // here
   std::vector<std::string> params;
// Inserting at the front turns the list round: parameters listed as x, y, z are expected as z, y,
// x, since members are destroyed in reverse declaration order.
#define VELK_TEST_TAG(name, Type, field) params.insert(params.begin(), #name);
// Entries of the second kind add no tag to the expected log, so this expands to nothing.
#define VELK_TEST_NOTAG(name, Type, field)
   VELK_CLIHELPER_PARAMS(VELK_TEST_TAG, VELK_TEST_NOTAG)
#undef VELK_TEST_TAG
#undef VELK_TEST_NOTAG
   expected.insert(expected.end(), params.begin(), params.end());
   for (const char* tag : {"gantryChunk", "ppmcShadow", "glemShadow", "eedbAcSviEgressShadow",
                           "eedbAcShadow", "gantry"}) {
      expected.push_back(tag);
   }
   // The whole sequence is compared, so a missing, extra or swapped release fails. A change to the
   // entity's member order has to be matched here.
   EXPECT_EQ(releaseLog(), expected);
}

}  // namespace
