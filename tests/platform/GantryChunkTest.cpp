/*
 * Checks how named chunks of bytes are published, attached and read, with managers backed by
 * memory, by POSIX shared memory and by a directory of files. Each manager is asked for a chunk by
 * name and gives null when the name is refused or nothing suitable is there. The tests share a
 * byte pattern, so a chunk's content and size can be compared with what was stored. A chunk in
 * hand stays readable after its name is gone, until the last reference drops.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Gantry/ChunkName.h"
#include "Gantry/FileGantryManager.h"
#include "Gantry/MemoryGantryManager.h"
#include "Gantry/PosixShmManager.h"
#include "Gantry/ShmPublisher.h"

namespace {

using Gantry::ChunkMode;
using Gantry::DmamemMode;

// Byte i holds i + 1 cut to 8 bits, so a short chunk has no zero byte and copied data cannot be
// mistaken for zero-filled data. The pattern reaches zero first at index 255.
std::vector<std::byte> counting(std::size_t n) {
   std::vector<std::byte> b(n);
   for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::byte>(i + 1);
   return b;
}

// Asks for 1 MiB, more than the chunks in these tests hold, so a size that merely echoed the
// request would show up.
Gantry::GantryChunk::Ptr attach(Gantry::GantryManagerBase& m, const std::string& name) {
   return m.createChunk(name, 1 << 20, ChunkMode::readOnly, DmamemMode::none);
}

// Shared memory names are visible to the whole system; the process id keeps test runs going on at
// the same time apart.
std::string uniqueName(const std::string& stem) {
   return "velk-test-" + stem + "-" + std::to_string(getpid());
}

// Reads of a 16-byte chunk: in range they copy; any range that leaves the chunk,
// including ones whose end would wrap, copies nothing and zero-fills the destination.
TEST(GantryChunkRead, BoundsAndZeroFill) {
   constexpr auto max64 = std::numeric_limits<std::uint64_t>::max();
   // An empty read at offset 16, the very end, succeeds, but at 17 it fails. Adding 4 to max64 - 2
   // wraps to 1, so comparing only the sum with the size would let it through. The offsets from
   // 2^32 up would look like 0 and 1 if cut to 32 bits.
   struct Case {
      std::uint64_t offset;
      std::uint64_t count;
      bool ok;
   } cases[] = {
       {0, 16, true},
       {15, 1, true},
       {16, 0, true},
       {16, 1, false},
       {17, 0, false},
       {0, 17, false},
       {12, 8, false},
       {max64, 4, false},
       {max64 - 2, 4, false},
       {1ull << 32, 4, false},
       {(1ull << 32) + 1, 1, false},
   };
   auto chunk = Pindle::make<Gantry::MemoryChunk>(counting(16));
   EXPECT_EQ(chunk->size(), 16u);
   for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "offset " << c.offset << " count " << c.count);
      // One byte more than the count is allocated and preset, so a write past the end is caught,
      // and zero-filling differs from leaving the bytes untouched.
      std::vector<std::byte> dest(c.count + 1, std::byte{0xaa});
      EXPECT_EQ(chunk->read(c.offset, dest.data(), c.count), c.ok);
      for (std::uint64_t i = 0; i < c.count; ++i)
         EXPECT_EQ(dest[i], c.ok ? static_cast<std::byte>(c.offset + i + 1) : std::byte{0});
      EXPECT_EQ(dest[c.count], std::byte{0xaa}) << "wrote past the count";
   }
}

TEST(GantryChunkName, AcceptsOnlyPlainNames) {
   // 200 characters is the longest name accepted. The name with an embedded NUL is built with an
   // explicit length, since it would otherwise end at "a" and be valid.
   struct Case {
      std::string name;
      bool valid;
   } cases[] = {
       {"VelkTunnel", true},
       {"a", true},
       {"x.y-z_09", true},
       {"..a", true},
       {std::string(200, 'n'), true},
       {"", false},
       {".", false},
       {"..", false},
       {"a/b", false},
       {"/VelkTunnel", false},
       {"../VelkTunnel", false},
       {"a b", false},
       {std::string("a\0b", 3), false},
       {"a\n", false},
       {"caf\xc3\xa9", false},
       {std::string(201, 'n'), false},
   };
   for (const Case& c : cases) EXPECT_EQ(Gantry::isValidChunkName(c.name), c.valid) << c.name;
}

TEST(MemoryGantryManager, GivesStoredBytesByValidName) {
   auto m = Pindle::make<Gantry::MemoryGantryManager>();
   m->chunkIs("shadow", counting(300));
   m->chunkIs("a/b", counting(4));  // stored, but never handed out under that name
   auto c = attach(*m, "shadow");
   ASSERT_TRUE(c);
   EXPECT_EQ(c->size(), 300u);
   // Index 299 holds 300 cut to 8 bits, which is 44.
   EXPECT_EQ(c->bytes()[299], std::byte{300 & 0xff});
   EXPECT_FALSE(attach(*m, "missing"));
   EXPECT_FALSE(attach(*m, "a/b"));
   // A chunk keeps its bytes when the manager replaces or drops them.
   m->chunkIs("shadow", counting(8));
   m->chunkDel("shadow");
   EXPECT_EQ(c->size(), 300u);
   EXPECT_FALSE(attach(*m, "shadow"));
}

// Linux lists a process's mappings with their paths in this file, and POSIX shared memory appears
// there under /dev/shm. An unlinked object keeps its path in the list with a suffix, so searching
// for the substring still finds it.
bool mappedInProcess(const std::string& shmName) {
   std::ifstream maps("/proc/self/maps");
   std::string line;
   while (std::getline(maps, line))
      if (line.find("/dev/shm/" + shmName) != std::string::npos) return true;
   return false;
}

TEST(PosixShmGantryManager, AttachesWhatTheAgentPublishes) {
   const std::string name = uniqueName("attach");
   // Five bytes past 4096 keep the size off a multiple of 4096, so a size rounded up to such pages
   // would fail the comparison below.
   auto bytes = counting(4096 + 5);
   auto m = Pindle::make<Gantry::PosixShmGantryManager>();
   EXPECT_FALSE(attach(*m, name)) << "nothing published yet";
   {
      Gantry::ScopedShmChunk published(name, bytes);
      ASSERT_TRUE(published.published());
      // Created exclusively: a second publisher under the same name fails.
      EXPECT_FALSE(Gantry::shmPublish(name, bytes));

      auto chunk = attach(*m, name);
      ASSERT_TRUE(chunk);
      EXPECT_EQ(chunk->size(), bytes.size());  // the actual size, not the one asked for
      std::vector<std::byte> got(bytes.size());
      EXPECT_TRUE(chunk->read(0, got.data(), got.size()));
      EXPECT_EQ(got, bytes);
      EXPECT_TRUE(mappedInProcess(name));

      ASSERT_TRUE(Gantry::shmUnlink(name));
      EXPECT_FALSE(attach(*m, name));
      // The mapping outlives the name and goes with the last reference.
      EXPECT_EQ(chunk->bytes()[4096], bytes[4096]);
      // This was the last reference, so the mapping must be gone straight after it.
      chunk = nullptr;
      EXPECT_FALSE(mappedInProcess(name));
      ASSERT_TRUE(Gantry::shmPublish(name, bytes));  // the scope unlinks it again
   }
   EXPECT_FALSE(attach(*m, name));
}

TEST(PosixShmGantryManager, RejectsNamesThatReachOtherObjects) {
   auto bytes = counting(192);
   const std::string name = uniqueName("names");
   // The object does exist, so the refusals below come from the form of the name and not from a
   // missing object.
   Gantry::ScopedShmChunk published(name, bytes);
   ASSERT_TRUE(published.published());
   auto m = Pindle::make<Gantry::PosixShmGantryManager>();
   for (const std::string& bad : {"/" + name, "./" + name, "../shm/" + name, std::string(".."),
                                  std::string("."), std::string("")})
      EXPECT_FALSE(attach(*m, bad)) << bad;
   EXPECT_FALSE(Gantry::shmPublish("a/b", bytes));
   EXPECT_FALSE(Gantry::shmPublish("..", bytes));
}

TEST(ShmPublisher, SetsTheRequestedModeAndHandlesEmptyChunks) {
   struct Case {
      Gantry::ShmAccess access;
      mode_t mode;
   } cases[] = {{Gantry::ShmAccess::ownerOnly, 0600}, {Gantry::ShmAccess::worldReadable, 0644}};
   for (const Case& c : cases) {
      // The mode is printed in decimal to tell the names apart: 0600 gives "mode384" and 0644
      // gives "mode420".
      const std::string name = uniqueName("mode" + std::to_string(c.mode));
      Gantry::ScopedShmChunk published(name, counting(10), c.access);
      ASSERT_TRUE(published.published());
      struct stat st {};
      ASSERT_EQ(stat(("/dev/shm/" + name).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, c.mode);
   }
   const std::string empty = uniqueName("empty");
   Gantry::ScopedShmChunk published(empty, {});
   ASSERT_TRUE(published.published());
   // The manager is a temporary that ends with this statement, so the chunk has to stay usable
   // without it.
   auto chunk = attach(*Pindle::make<Gantry::PosixShmGantryManager>(), empty);
   ASSERT_TRUE(chunk);
   EXPECT_EQ(chunk->size(), 0u);
   std::byte b{0xaa};
   // One byte does not fit in an empty chunk, so the read fails but still zeroes the destination.
   EXPECT_FALSE(chunk->read(0, &b, 1));
   EXPECT_EQ(b, std::byte{0});
}

// Gives each test a fresh directory of its own and removes it with its content afterwards.
class FileGantryManagerTest : public testing::Test {
protected:
   void SetUp() override {
      // mkdtemp replaces the X characters in place, so this must be a writable array and not a
      // pointer to a literal.
      char tmpl[] = "/tmp/velk-gantry-XXXXXX";
      ASSERT_TRUE(mkdtemp(tmpl));
      dir_ = tmpl;
   }
   void TearDown() override { std::filesystem::remove_all(dir_); }
   // The stream closes on return, so the bytes are in the file before a manager maps it. A name
   // such as "sub/inner" needs its directory to exist already.
   void write(const std::string& name, const std::vector<std::byte>& bytes) {
      std::ofstream out(dir_ / name, std::ios::binary);
      out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
   }
   std::filesystem::path dir_;
};

TEST_F(FileGantryManagerTest, MapsOnlyRegularFilesOfItsDirectory) {
   write("shadow", counting(500));
   std::filesystem::create_directory(dir_ / "sub");
   write("sub/inner", counting(8));
   // The link points to a file that can be attached directly, so its refusal below is due to its
   // being a link.
   std::filesystem::create_symlink(dir_ / "shadow", dir_ / "link");
   // A plain open of a FIFO for reading waits for a writer, so a manager that did this would hang
   // here.
   ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);

   auto m = Pindle::make<Gantry::FileGantryManager>(dir_.string());
   auto c = attach(*m, "shadow");
   ASSERT_TRUE(c);
   EXPECT_EQ(c->size(), 500u);
   EXPECT_EQ(c->bytes()[0], std::byte{1});
   for (const char* bad : {"missing", "sub", "sub/inner", "link", "fifo", "..", "../shadow"})
      EXPECT_FALSE(attach(*m, bad)) << bad;
   EXPECT_FALSE(attach(*Pindle::make<Gantry::FileGantryManager>(""), "shadow"));
}

}  // namespace
