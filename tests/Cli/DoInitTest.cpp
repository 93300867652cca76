/*
 * Runs doInit on entities made through the Switch fixture and checks its answer, the attributes it
 * fills and the trace it leaves. Typically a test writes a chunk with ShadowChunkWriter, gives it
 * to the Switch, creates the entity, calls doInit and then looks at which tables exist, whether
 * they are bound and where. The shared memory tests at the end use PosixShmGantryManager instead,
 * where the entity's name selects the chunk. State that lasts as long as the process, such as a
 * toggle already read, is why one test needs fresh child processes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "Gantry/PosixShmManager.h"
#include "Gantry/ShmPublisher.h"
#include "Hardware/VelkTunnel/J2EedbAcTable.h"
#include "Hardware/VelkTunnel/SemRegionWriter.h"
#include "Toggle/Toggle.h"
#include "VelkTcam/TcamDbStatusInterface.h"
#include "support/ShadowFixture.h"
#include "support/TraceCapture.h"

namespace {

using Hardware::VelkTunnel::ShadowChunkWriter;
using velktest::Switch;
using velktest::TraceCapture;

// Zero bytes are enough, since the tests look at where a table is bound and not at what it holds.
std::vector<std::byte> tableData(std::size_t n = 64) {
   return std::vector<std::byte>(n);
}

// The offset is that of the table's header, not of its data. Without a placement the option is
// left empty.
ShadowChunkWriter::TableOptions at(std::uint32_t offset,
                                   std::optional<std::uint32_t> placement = {}) {
   ShadowChunkWriter::TableOptions o;
   o.offset = offset;
   o.placement = placement;
   return o;
}

ShadowChunkWriter::TableOptions withMagic(std::uint32_t magic) {
   ShadowChunkWriter::TableOptions o;
   o.magic = magic;
   return o;
}

// Chunk headers, good and bad: what doInit answers and what it traces.
TEST(DoInitChunkHeader, CasesOfTheHeader) {
   struct Case {
      const char* what;
      // A function rather than the bytes, so a chunk is written only when its case runs.
      std::function<std::vector<std::byte>()> chunk;
      const char* traceConfig;
      bool result;
      std::vector<std::string> trace;  // the complete trace, or {"*"} for "not checked"
   };
   // A header without tables. The size is the length of the whole chunk, which lets the cases test
   // the limit: 192 bytes attach, 191 do not, even with the right magic.
   auto headerOnly = [](std::uint32_t magic, std::size_t size) {
      ShadowChunkWriter w;
      w.chunkMagicIs(magic);
      w.chunkSizeIs(size);
      return w.chunk();
   };
   // A trace line starts with its level, and the config names the levels switched on. A wrong
   // magic is reported at level 1, so it gives one line under config 1 and none under config 0. A
   // table count of 46 is reported at level 0. The short and the empty chunk give no line even
   // under 0-15.
   const Case cases[] = {
       {"192 bytes, no tables",
        [&] { return headerOnly(0x1234abcd, 192); },
        "VelkTunnelCli/0-1",
        true,
        {}},
       {"191 bytes with the right magic",
        [&] { return headerOnly(0x1234abcd, 191); },
        "VelkTunnelCli/0-15",
        false,
        {}},
       {"one flipped magic bit",
        [&] { return headerOnly(0x1234abcd ^ 0x100, 192); },
        "VelkTunnelCli/1",
        false,
        {"1 Shadow not ready"}},
       {"one flipped magic bit, level 1 off",
        [&] { return headerOnly(0x1234abcc, 192); },
        "VelkTunnelCli/0",
        false,
        {}},
       {"empty chunk", [&] { return std::vector<std::byte>(); }, "VelkTunnelCli/0-15", false, {}},
       {"table count above 45",
        [&] {
           ShadowChunkWriter w;
           w.tableCountWordIs(46);
           return w.chunk();
        },
        "VelkTunnelCli/0",
        false,
        {"0 doInit: table count 46 above 45, shadow not ready"}},
   };
   for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      Switch sw;
      sw.chunkIs(c.chunk());
      auto e = sw.create();
      // Started after create, so that only the lines of doInit are compared.
      TraceCapture trace(c.traceConfig);
      EXPECT_EQ(e->doInit(), c.result);
      EXPECT_EQ(trace.lines(), c.trace);
      if (c.result) {
         ASSERT_TRUE(e->tableManager());
         // A chunk that lists no tables still attaches: the region starts at 0 and the shadow
         // tables exist but are not bound.
         EXPECT_EQ(e->tableManager()->startOffset(), 0u);
         EXPECT_FALSE(e->lifShadow()->bound());
      } else {
         EXPECT_FALSE(e->lifShadow());  // nothing built on a failed attach
         // Present even after a failed attach, so it does not depend on the chunk.
         EXPECT_TRUE(e->fapRevProperties());
      }
   }
}

TEST(DoInitChunkHeader, NoChunkLeavesTheAttributeNull) {
   Switch sw;  // nothing published under the entity's name
   auto e = sw.create();
   EXPECT_FALSE(e->doInit());
   EXPECT_FALSE(e->gantryChunk());
}

TEST(DoInitBinding, TwoTablesAndThePlacementOfTheRegion) {
   Switch sw;
   ShadowChunkWriter w;
   // The data follows a 48-byte header: 192 + 48 = 240 here and 4096 + 48 = 4144 for tpid. The 64
   // data bytes of tpid end at 4208, and the region starts beyond them, at 4252.
   w.tableIs("arad-lif", tableData(), at(192));
   w.tableIs("tpid", tableData(), at(4096, 100));
   sw.chunkIs(w);
   auto e = sw.create();
   ASSERT_TRUE(e->doInit());
   EXPECT_EQ(e->tableManager()->startOffset(), 4252u);
   EXPECT_EQ(e->lifShadow()->dataOffset(), 240u);
   EXPECT_EQ(e->tpidShadow()->dataOffset(), 4144u);
   EXPECT_TRUE(e->lifShadow()->chunk() == e->gantryChunk());
   EXPECT_FALSE(e->ivecShadow()->bound());  // registered but not listed
}

// One table that cannot be bound does not fail the whole: doInit answers true, traces the reason
// at level 0 and goes on with the others.
TEST(DoInitBinding, UnregisteredAndMalformedTablesStayUnbound) {
   Switch sw;
   ShadowChunkWriter w;
   w.tableIs("no-such-table", tableData());
   w.tableIs("arad-lif", tableData(), withMagic(0));
   // This name has 32 characters and no terminating zero, so it has to be read by length. The
   // trace must show exactly those 32 characters and nothing from the bytes after them.
   ShadowChunkWriter::TableOptions noNul;
   noNul.nameWithoutNul = true;
   w.tableIs("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", tableData(), noNul);
   w.tableIs("tpid", tableData());
   // Tables count from 0, so 3 is the fourth one written. 0xfffffff0 is the 4294967280 that the
   // trace reports.
   w.tableOffsetWordIs(3, 0xfffffff0);  // tpid's header offset points past the chunk
   sw.chunkIs(w);
   auto e = sw.create();
   // Turns on levels 0 and 8 only: unbound tables are reported at 0, the loading of a table and
   // its magic at 8.
   TraceCapture trace("VelkTunnelCli/0;8");
   ASSERT_TRUE(e->doInit());
   EXPECT_TRUE(e->lifShadow()->bound());  // a wrong table magic is bound like a right one
   EXPECT_FALSE(e->tpidShadow()->bound());
   EXPECT_TRUE(trace.has("0 doInit: no table registered as \"no-such-table\", left unbound"));
   EXPECT_TRUE(trace.has("8 Loading table \"arad-lif\""));
   EXPECT_TRUE(trace.has("8 Table magic: 0, should be: 4015421611"));
   EXPECT_TRUE(trace.has(
       "0 doInit: no table registered as \"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\", left unbound"));
   EXPECT_TRUE(trace.hasPrefix("0 doInit: table header at 4294967280 lies outside the chunk"));
}

TEST(DoInitBinding, TableMagicIsNotLookedAtWithLevel8Off) {
   Switch sw;
   ShadowChunkWriter w;
   w.tableIs("arad-lif", tableData(), withMagic(7));
   sw.chunkIs(w);
   auto e = sw.create();
   TraceCapture trace("VelkTunnelCli/0-7");
   ASSERT_TRUE(e->doInit());
   EXPECT_TRUE(e->lifShadow()->bound());
   EXPECT_EQ(trace.lines(), std::vector<std::string>{});
}

// A table is made for what the region contains: the entry written for 4 gives table 4, while 6 has
// no entry and stays absent.
TEST(DoInitBinding, ExactMatchTablesComeFromTheRegion) {
   Switch sw;
   Hardware::VelkTunnel::SemRegionWriter region;
   region.entryIs(4, {0x32405, 0, 0, 0}, TolmAccel::FapId(1), {0x10, 0, 0});
   ShadowChunkWriter w;
   w.tableIs("arad-lif", tableData());
   w.tableManagerRegionIs(region.bytes());
   sw.chunkIs(w);
   auto e = sw.create();
   ASSERT_TRUE(e->doInit());
   EXPECT_EQ(e->tableManager()->startOffset(), w.tableManagerRegionStart());
   EXPECT_TRUE(e->semShadow()->table(4));
   EXPECT_FALSE(e->semShadow()->table(6));
}

// What each chip generation gets.
TEST(DoInitGeneration, JerichoAgainstJericho2) {
   struct Case {
      Hardware::Velk::FapType fapType;
      const char* eedbAc;
      // Expected both for mdbCapabilitiesMockSm and for the cast of eedbAcShadow to J2EedbAcTable,
      // which succeed or fail together.
      bool mdbState;
      bool ppmc;
   };
   const Case cases[] = {
       {Hardware::Velk::fapTypeJericho, "arad-eedb-ac", false, false},
       {Hardware::Velk::fapTypeJericho2, "j2-eedb-ac", true, true},
   };
   for (const auto& c : cases) {
      SCOPED_TRACE(c.eedbAc);
      Switch sw(c.fapType);
      sw.chunkIs(ShadowChunkWriter().chunk());
      auto e = sw.create();
      ASSERT_TRUE(e->doInit());
      EXPECT_EQ(e->eedbAcShadow()->name(), c.eedbAc);
      EXPECT_EQ(e->eedbAcShadow()->entryLayout(), 1u);
      EXPECT_EQ(e->eedbAcSviEgressShadow()->name(), "arad-eedb-ac-sviegress");
      EXPECT_EQ(e->eedbAcSviEgressShadow()->entryLayout(), 0u);
      EXPECT_EQ(static_cast<bool>(e->mdbCapabilitiesMockSm()), c.mdbState);
      EXPECT_EQ(static_cast<bool>(e->ppmcShadow()), c.ppmc);
      EXPECT_TRUE(e->lemShadow()->mdbCapabilitiesStatus() == e->mdbCapabilitiesMockStatus());
      auto j2 = Pindle::dynamicCast<Hardware::VelkTunnel::J2EedbAcTable>(e->eedbAcShadow());
      EXPECT_EQ(static_cast<bool>(j2), c.mdbState);
      if (j2) {
         EXPECT_EQ(j2->acIndexPopulations(), 1u);
         EXPECT_TRUE(e->mdbCapabilitiesMockConfig()->tableHas(68));
         EXPECT_TRUE(e->mdbCapabilitiesMockSm()->hasNotificationActive());
      }
      EXPECT_TRUE(e->vlanPhyIntfConfigLibSm());
      EXPECT_TRUE(e->hwShadow()->table("arad-tunnel-term-0-tcam"));
      EXPECT_TRUE(e->tableManager()->hasNotificationActive());
      // Reached through a static accessor and not through the entity, so each case has to find its
      // own Switch's status there and not the one of the case before.
      EXPECT_TRUE(VelkTcam::TcamDbStatusInterface::tcamDbStatusInterface().hwVelkStatus() ==
                  sw.status);
   }
}

TEST(DoInitFaps, OneIsemEntrySetPerFap) {
   for (std::vector<Hardware::Velk::FapId> faps :
        {std::vector<Hardware::Velk::FapId>{}, std::vector<Hardware::Velk::FapId>{4, 0, 1}}) {
      // The Switch gets the ids in the given order, {4, 0, 1}, and the sets have to come back as
      // 0, 1, 4. With no ids there are no sets, and doInit still succeeds.
      Switch sw(Hardware::Velk::fapTypeJericho, faps);
      sw.chunkIs(ShadowChunkWriter().chunk());
      auto e = sw.create();
      ASSERT_TRUE(e->doInit());
      ASSERT_EQ(e->allIsemEntriesFromShadow().size(), faps.size());
      std::vector<Hardware::Velk::FapId> order;
      for (const auto& [fap, set] : e->allIsemEntriesFromShadow()) order.push_back(fap);
      std::sort(faps.begin(), faps.end());
      EXPECT_EQ(order, faps);  // created in ascending FAP id
   }
}

TEST(DoInitAgain, KeepsWhatIsUnchangedAndRemakesTheRest) {
   Switch sw(Hardware::Velk::fapTypeJericho2);
   sw.chunkIs(ShadowChunkWriter().chunk());
   auto e = sw.create();
   ASSERT_TRUE(e->doInit());
   // Holding the first objects keeps them alive through the second doInit, so a new object cannot
   // land at an old address and the comparisons below do tell kept from remade.
   auto registry = e->hwShadow();
   auto frp = e->fapRevProperties();
   auto sem = e->semShadow();
   auto lif = e->lifShadow();
   auto evec = e->evecShadow();
   auto eedb = e->eedbAcShadow();
   auto isem0 = e->allIsemEntriesFromShadow(0);
   auto libSm = e->vlanPhyIntfConfigLibSm();
   ASSERT_TRUE(e->doInit());
   EXPECT_TRUE(e->hwShadow() == registry);
   EXPECT_TRUE(e->fapRevProperties() == frp);
   EXPECT_TRUE(e->semShadow() == sem);
   EXPECT_TRUE(e->lifShadow() == lif);     // same name, status, properties and null capacity
   EXPECT_FALSE(e->evecShadow() == evec);  // a new FAP mask each time
   EXPECT_FALSE(e->eedbAcShadow() == eedb);
   EXPECT_TRUE(e->allIsemEntriesFromShadow(0) == isem0);
   EXPECT_TRUE(e->vlanPhyIntfConfigLibSm() == libSm);
   // The registry itself is kept, but its entry for a remade table has to lead to the new object.
   EXPECT_TRUE(registry->table("arad-evec") == e->evecShadow());
}

TEST(DoInitArguments, MissingHandlesGiveFalse) {
   for (const char* missing : {"gantry", "velkSystemStatus", "mdbStatus"}) {
      SCOPED_TRACE(missing);
      Switch sw;
      sw.chunkIs(ShadowChunkWriter().chunk());
      // The handle is cleared before create, one per turn with the other two in place, so the
      // traced name has to match the one that is missing.
      if (std::string(missing) == "gantry") sw.params.gantry = nullptr;
      if (std::string(missing) == "velkSystemStatus") sw.params.velkSystemStatus = nullptr;
      if (std::string(missing) == "mdbStatus") sw.params.mdbStatus = nullptr;
      auto e = sw.create();
      TraceCapture trace("VelkTunnelCli/0");
      EXPECT_FALSE(e->doInit());
      EXPECT_TRUE(trace.has(std::string("0 doInit: missing ") + missing));
   }
}

// EXPECT_DEATH runs doInit in a child process and matches the report as a regular expression,
// which is why its parentheses are escaped.
TEST(DoInitDeathTest, UnsupportedPlatformTypeStops) {
   Switch sw;
   sw.params.gantry = Pindle::make<Gantry::MemoryGantryManager>(Gantry::PlatformType::unknown);
   auto e = sw.create();
   // The whole report, under the entity's type-definition source and line.
   EXPECT_DEATH(e->doInit(),
                "Failed check: size->isValid\\(\\)\n"
                "  text: Unsupported Gantry PlatformType\n"
                "  at: /src/VelkTunnel/Cli:305\n"
                "  in: bool Hardware::VelkTunnel::CliHelper::doInit\\(\\)\n");
}

// The toggle is read once per process: these run in a fresh child process.
TEST(DoInitDeathTest, ToggleOffMakesNoBudNodeTables) {
   // This style starts the test program anew for each death test. A plain fork would inherit a
   // toggle that an earlier doInit in this process had already read.
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   // Reports through the exit code: 10 when both tables were made, 11 when at least one is absent
   // and 12 when doInit failed, so a failed start is not mistaken for a toggle that is off.
   auto run = [](bool toggle) {
      auto dir = std::filesystem::temp_directory_path() /
                 ("velk-doinit-toggle-" + std::to_string(getpid()));
      std::filesystem::create_directories(dir);
      // The temporary stream is closed at the end of this statement, so the file is complete
      // before doInit can read it.
      std::ofstream(dir / "VelkToggles.json")
          << (toggle ? R"({"J2VxlanBudNode": true})" : R"({"J2VxlanBudNode": false})");
      ::setenv(Toggle::toggleDirVariable, dir.c_str(), 1);
      Switch sw(Hardware::Velk::fapTypeJericho2);
      sw.chunkIs(ShadowChunkWriter().chunk());
      auto e = sw.create();
      bool ok = e->doInit();
      bool made =
          e->hwShadow()->table("snoopTable") && e->hwShadow()->table("prt-virtual-port-tcam-table");
      // Has to come before std::exit, which does not run the destructors of local objects or
      // return to the caller.
      std::filesystem::remove_all(dir);
      std::exit(ok ? (made ? 10 : 11) : 12);
   };
   EXPECT_EXIT(run(false), testing::ExitedWithCode(11), "");
   EXPECT_EXIT(run(true), testing::ExitedWithCode(10), "");
}

// A chunk published by another process (the agent) is attached by name.
TEST(DoInitSharedMemory, AChunkPublishedByAnotherProcess) {
   const std::string name = "velk-doinit-test-" + std::to_string(getpid());
   ShadowChunkWriter w;
   w.tableIs("arad-lif", tableData());
   const auto bytes = w.chunk();
   // Two pipes set the order between the processes: over ready the child says that the chunk is
   // published, over done the parent says that it has attached and the name may go.
   int ready[2], done[2];
   ASSERT_EQ(pipe(ready), 0);
   ASSERT_EQ(pipe(done), 0);
   pid_t child = fork();
   ASSERT_GE(child, 0);
   if (child == 0) {
      bool ok = Gantry::shmPublish(name, bytes);
      char c = ok ? '1' : '0';
      (void)!write(ready[1], &c, 1);
      (void)!read(done[0], &c, 1);
      Gantry::shmUnlink(name);
      // Leaves without the exit handlers and stream flushing that the child inherited from the
      // test program by fork.
      _exit(ok ? 0 : 1);
   }
   char c = 0;
   // Blocks until the child has published, as an attach before that would find nothing under the
   // name.
   ASSERT_EQ(read(ready[0], &c, 1), 1);
   ASSERT_EQ(c, '1');
   Switch sw;
   // The entity's name is also the name its chunk is looked up by, so it has to equal the
   // published one.
   sw.params.name = name;
   sw.params.gantry = Pindle::make<Gantry::PosixShmGantryManager>();
   auto e = sw.create();
   EXPECT_TRUE(e->doInit());
   EXPECT_TRUE(e->lifShadow()->bound());
   EXPECT_EQ(e->gantryChunk()->size(), bytes.size());
   (void)!write(done[1], "x", 1);
   int status = 0;
   // The child unlinks before it exits, so once this returns the name is certain to be gone for
   // the attach below.
   waitpid(child, &status, 0);
   EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
   // Unlinked: a new attach finds nothing, while the mapping we hold stays readable.
   EXPECT_FALSE(sw.params.gantry->createChunk(name, 0, Gantry::ChunkMode::readOnly,
                                              Gantry::DmamemMode::none));
   // The entity's chunk is still mapped here: unlinking removes the name, not the memory that a
   // process has mapped.
   EXPECT_TRUE(e->lifShadow()->chunk()->size() == bytes.size());
   for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

// Objects under the chunk's name that are no regular file are no chunk: doInit
// answers false at once. Opening a FIFO would otherwise wait for a writer.
TEST(DoInitSharedMemory, AFifoOrADirectoryIsNoChunk) {
   const struct {
      const char* what;
      int (*make)(const char*);
      // Differs per case because unlink does not remove a directory; that takes rmdir.
      int (*remove)(const char*);
   } cases[] = {
       {"FIFO", [](const char* p) { return mkfifo(p, 0600); }, unlink},
       {"directory", [](const char* p) { return mkdir(p, 0700); }, rmdir},
   };
   for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      const std::string name =
          std::string("velk-doinit-") + c.what + "-" + std::to_string(getpid());
      // On Linux, POSIX shared memory objects appear as files in /dev/shm, so an object made at
      // this path is what the manager meets under the chunk's name.
      const std::string path = "/dev/shm/" + name;
      ASSERT_EQ(c.make(path.c_str()), 0);
      Switch sw;
      sw.params.name = name;
      sw.params.gantry = Pindle::make<Gantry::PosixShmGantryManager>();
      auto e = sw.create();
      EXPECT_FALSE(e->doInit());
      EXPECT_FALSE(e->gantryChunk());
      c.remove(path.c_str());
   }
}

}  // namespace
