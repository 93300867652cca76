#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Vorn/HashMap2018.h"
#include "Vorn/RbTreeMap.h"
#include "Zonet/IntfId.h"

namespace {

using Map = Vorn::HashMap2018<int, std::string>;

std::vector<std::pair<int, std::string>> items(const Map& m) {
   std::vector<std::pair<int, std::string>> out;
   for (const auto& [k, v] : m) out.emplace_back(k, v);
   return out;
}

using Items = std::vector<std::pair<int, std::string>>;

// Keys whose hashes collide, so that bucket order cannot pass for insertion order.
struct Collide {
   std::size_t operator()(int) const noexcept { return 42; }
};

TEST(VornHashMap2018, IteratesInInsertionOrder) {
   Map m;
   for (int k : {30, 10, 20}) m.insertOrAssign(k, std::to_string(k));
   EXPECT_EQ(items(m), (Items{{30, "30"}, {10, "10"}, {20, "20"}}));

   // A replaced value keeps its place.
   m.insertOrAssign(10, "ten");
   m[30] = "thirty";
   EXPECT_EQ(items(m), (Items{{30, "thirty"}, {10, "ten"}, {20, "20"}}));

   // An erased key that comes back goes to the end.
   EXPECT_EQ(m.erase(30), "thirty");
   EXPECT_EQ(items(m), (Items{{10, "ten"}, {20, "20"}}));
   m.insertOrAssign(30, "back");
   m[5];
   EXPECT_EQ(items(m), (Items{{10, "ten"}, {20, "20"}, {30, "back"}, {5, ""}}));

   EXPECT_EQ(m.erase(99), std::nullopt);
   ASSERT_NE(m.get(20), nullptr);
   EXPECT_EQ(*m.get(20), "20");
   EXPECT_EQ(m.get(99), nullptr);
   EXPECT_TRUE(m.contains(5));
   EXPECT_EQ(m.find(99), m.end());
   EXPECT_EQ(m.size(), 4u);

   // Copies and moves keep the order, and the copy stays usable on its own.
   Map copy = m;
   Map moved = std::move(m);
   EXPECT_EQ(items(copy), items(moved));
   copy.erase(10);
   copy.insertOrAssign(10, "again");
   EXPECT_EQ(items(copy), (Items{{20, "20"}, {30, "back"}, {5, ""}, {10, "again"}}));
   EXPECT_EQ(moved.find(10)->second, "ten");
}

TEST(VornHashMap2018, CollidingKeysKeepOrder) {
   Vorn::HashMap2018<int, int, Collide> m;
   for (int k = 0; k < 50; ++k) m.insertOrAssign(49 - k, k);
   for (int k = 0; k < 50; k += 2) m.erase(k);
   int expected = 49;
   for (const auto& [k, v] : m) {
      EXPECT_EQ(k, expected);
      EXPECT_EQ(v, 49 - k);
      expected -= 2;
   }
   EXPECT_EQ(m.size(), 25u);
}

TEST(VornHashMap2018, VersionAdvancesOnEveryChangeOnly) {
   Map m;
   std::uint32_t v = m.version();
   auto changed = [&](const char* what) {
      EXPECT_EQ(m.version(), (v + 1) & Map::versionMask) << what;
      v = m.version();
   };
   auto unchanged = [&](const char* what) { EXPECT_EQ(m.version(), v) << what; };

   m.insertOrAssign(1, "a");
   changed("insert");
   m.insertOrAssign(1, "b");
   changed("replace");
   m[2];
   changed("operator[] adding");
   m[2];
   unchanged("operator[] finding");
   (void)m.get(1);
   (void)m.contains(3);
   unchanged("reads");
   m.erase(3);
   unchanged("erase of an absent key");
   m.erase(1);
   changed("erase");
   m.clear();
   changed("clear");
   m.clear();
   unchanged("clear of an empty map");
}

TEST(VornHashMap2018, VersionWrapsAtTwentyThreeBits) {
   Vorn::HashMap2018<int, int> m;
   const std::uint32_t steps = 1u << 23;
   for (std::uint32_t i = 0; i < steps - 1; ++i) m.insertOrAssign(0, static_cast<int>(i));
   EXPECT_EQ(m.version(), Map::versionMask);
   m.insertOrAssign(0, 0);
   EXPECT_EQ(m.version(), 0u);
   m.insertOrAssign(0, 1);
   EXPECT_EQ(m.version(), 1u);
}

TEST(VornRbTreeMap, IteratesInKeyOrder) {
   Vorn::RbTreeMap<int, int> m{{3, 0}, {1, 0}, {2, 0}};
   m[0];
   m.erase(2);
   std::vector<int> keys;
   for (const auto& [k, v] : m) keys.push_back(k);
   EXPECT_EQ(keys, (std::vector<int>{0, 1, 3}));

   // With a name order, interfaces come in natural name order.
   struct ByName {
      bool operator()(const Zonet::IntfId& a, const Zonet::IntfId& b) const {
         return Zonet::compareIntfName(a, b) < 0;
      }
   };
   Vorn::RbTreeMap<Zonet::IntfId, int, ByName> byName;
   for (const char* n : {"Ethernet10", "Ethernet9", "Ethernet1.5", "Ethernet1"})
      byName[Zonet::IntfId(n)] = 0;
   std::vector<std::string> names;
   for (const auto& [k, v] : byName) names.push_back(k.stringValue());
   EXPECT_EQ(names,
             (std::vector<std::string>{"Ethernet1", "Ethernet1.5", "Ethernet9", "Ethernet10"}));
}

}  // namespace
