#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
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

// Random insertions, replacements and erasures checked against a plain list
// of pairs in insertion order, with the version counted alongside.
template <class Hash>
void checkAgainstList(std::uint32_t seed, int keyRange, int keyStride, int steps) {
   Vorn::HashMap2018<int, int, Hash> m;
   std::vector<std::pair<int, int>> model;
   std::uint32_t changes = 0;
   std::mt19937 rng(seed);
   auto expectSame = [&](int step) {
      ASSERT_EQ(m.size(), model.size()) << "step " << step;
      auto it = m.begin();
      for (const auto& [k, v] : model) {
         ASSERT_NE(it, m.end()) << "step " << step;
         ASSERT_EQ(it->first, k) << "step " << step;
         ASSERT_EQ(it->second, v) << "step " << step;
         ++it;
      }
      EXPECT_EQ(it, m.end()) << "step " << step;
      EXPECT_EQ(m.version(), changes & Map::versionMask) << "step " << step;
   };
   for (int step = 0; step < steps; ++step) {
      const int key = static_cast<int>(rng() % static_cast<std::uint32_t>(keyRange)) * keyStride;
      auto at =
          std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
      const std::uint32_t op = rng() % 100;
      if (op < 55) {
         m.insertOrAssign(key, step);
         ++changes;
         if (at != model.end()) {
            at->second = step;
         } else {
            model.emplace_back(key, step);
         }
      } else if (op < 99) {
         const std::optional<int> removed = m.erase(key);
         ASSERT_EQ(removed.has_value(), at != model.end());
         if (removed) {
            EXPECT_EQ(*removed, at->second);
            model.erase(at);
            ++changes;
         }
      } else {
         if (!model.empty()) ++changes;
         m.clear();
         model.clear();
      }
      const int probe = static_cast<int>(rng() % static_cast<std::uint32_t>(keyRange)) * keyStride;
      auto found =
          std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == probe; });
      ASSERT_EQ(m.contains(probe), found != model.end());
      if (found != model.end()) {
         ASSERT_EQ(*m.get(probe), found->second);
         ASSERT_EQ(m.find(probe)->second, found->second);
      } else {
         ASSERT_EQ(m.get(probe), nullptr);
         ASSERT_EQ(m.find(probe), m.end());
      }
      if (step % 97 == 0) expectSame(step);
   }
   expectSame(steps);
}

TEST(VornHashMap2018, MatchesAnInsertionOrderedList) {
   struct Case {
      const char* name;
      int keyRange;
      int keyStride;
      int steps;
   };
   // Few keys churn the same places; many keep erased places among live ones
   // until the entries are packed; strides of 2^16 and 2^20 give identity
   // hashes that differ only in their high bits.
   const Case cases[] = {
       {"few keys", 8, 1, 4000},
       {"many keys", 600, 1, 20000},
       {"stride 2^16", 300, 1 << 16, 8000},
       {"stride 2^20", 300, 1 << 20, 8000},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      checkAgainstList<std::hash<int>>(7, c.keyRange, c.keyStride, c.steps);
   }
   SCOPED_TRACE("colliding hashes");
   checkAgainstList<Collide>(11, 60, 1, 3000);
}

TEST(VornHashMap2018, LargeMapsKeepOrderAndLookups) {
   // Grown well past several index doublings, then thinned so that the next
   // insertion packs the entries.
   Vorn::HashMap2018<std::string, int> m;
   const int n = 300000;
   auto key = [](int i) { return "k" + std::to_string(static_cast<long long>(i) * 7919); };
   for (int i = 0; i < n; ++i) m.insertOrAssign(key(i), i);
   for (int i = 0; i < n; ++i) {
      if (i % 3 != 0) m.erase(key(i));
   }
   m.insertOrAssign("last", -1);
   m.insertOrAssign("k0", 99);  // present: keeps its place at the front
   int expected = 0;
   for (const auto& [k, v] : m) {
      if (expected < n) {
         ASSERT_EQ(k, key(expected));
         ASSERT_EQ(v, expected == 0 ? 99 : expected);
         expected += 3;
      } else {
         EXPECT_EQ(k, "last");
      }
   }
   EXPECT_EQ(m.size(), static_cast<std::size_t>(n / 3 + 1));
   for (int i = 0; i < n; ++i) {
      ASSERT_EQ(m.contains(key(i)), i % 3 == 0) << i;
   }
}

TEST(VornHashMap2018, ValuesStayPutWhileKeysAreAdded) {
   // A value reached through get() or insertOrAssign() is still the same
   // object after many more keys go in (as long as nothing was erased).
   Vorn::HashMap2018<int, std::string> m;
   std::string& first = m.insertOrAssign(0, "zero");
   const std::string* got = m.get(0);
   for (int k = 1; k < 100000; ++k) m[k] = std::to_string(k);
   EXPECT_EQ(&first, m.get(0));
   EXPECT_EQ(got, &first);
   EXPECT_EQ(first, "zero");
}

TEST(VornHashMap2018, CopiesCountTheirInsertions) {
   Map a;
   for (int k : {3, 1, 2}) a.insertOrAssign(k, std::to_string(k));
   a.erase(1);
   a.insertOrAssign(1, "one");
   const std::uint32_t before = a.version();

   // A copy is built by inserting each entry; assigning over a non-empty map
   // clears it first.
   Map copy(a);
   EXPECT_EQ(copy.version(), 3u);
   Map assigned;
   assigned.insertOrAssign(9, "nine");
   assigned = a;
   EXPECT_EQ(assigned.version(), 1u + 1u + 3u);
   EXPECT_EQ(items(assigned), (Items{{3, "3"}, {2, "2"}, {1, "one"}}));
   EXPECT_EQ(a.version(), before);

   // A move takes the version along and leaves an empty, usable map.
   Map moved(std::move(copy));
   EXPECT_EQ(moved.version(), 3u);
   EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move)
   EXPECT_EQ(copy.begin(), copy.end());
   copy.insertOrAssign(5, "five");
   EXPECT_EQ(items(copy), (Items{{5, "five"}}));
   moved = std::move(assigned);
   EXPECT_EQ(moved.version(), 5u);
   EXPECT_EQ(items(moved), (Items{{3, "3"}, {2, "2"}, {1, "one"}}));
}

TEST(VornHashMap2018, ErasingGivesUpTheValueAndWalksStepOverIt) {
   // The value leaves with the erasure, though its place stays behind until
   // the entries are packed.
   Vorn::HashMap2018<int, std::shared_ptr<int>> m;
   for (int k = 0; k < 70; ++k) m.insertOrAssign(k, std::make_shared<int>(k));
   const std::weak_ptr<int> watched = *m.get(65);
   {
      const std::shared_ptr<int> removed = m.erase(65).value_or(nullptr);
      ASSERT_TRUE(removed);
      EXPECT_EQ(*removed, 65);
   }
   EXPECT_TRUE(watched.expired());

   // An iterator standing before erased entries (among them the first, and
   // the last of a chunk and the first of the next: 55 and 56) skips them;
   // lookups no longer find them.
   auto it = m.find(50);
   for (int k : {0, 52, 55, 56, 69}) m.erase(k);
   std::vector<int> rest;
   for (; it != m.end(); ++it) rest.push_back(it->first);
   EXPECT_EQ(rest, (std::vector<int>{50, 51, 53, 54, 57, 58, 59, 60, 61, 62, 63, 64, 66, 67, 68}));
   EXPECT_EQ(m.begin()->first, 1);
   for (int k : {0, 52, 55, 56, 65, 69}) EXPECT_EQ(m.get(k), nullptr) << k;
   EXPECT_EQ(m.size(), 64u);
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
