/*
 * Checks how a keyed map behaves when an entry is corrupt in its value or in the link a walk
 * follows. `sample` builds small maps with at most one bad entry, and the tests read them in two
 * ways. The member reads throw on the bad entry, while the free functions such as `readByKey`,
 * `lookUp` and `walkKeys` go on, giving a default, nothing or a shorter walk, and the map counts
 * the report. Since the count stays with the map, a test that compares counts depends on how many
 * reads came before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Krell/CorruptionRule.h"
#include "Krell/KrellMap.h"
#include "Pindle/Exceptions.h"

namespace {

using Krell::Corruption;

struct Counters {
   std::uint64_t packets = 0;
   std::uint64_t bytes = 0;
   friend bool operator==(const Counters&, const Counters&) = default;
};

using CounterMap = Krell::KrellMap<std::uint32_t, Counters>;

// Keys 10, 20, 30, 40 in that order, the entry of `marked` carrying `corruption`.
CounterMap sample(std::uint32_t marked = 0, Corruption corruption = Corruption::none) {
   CounterMap m("counters");
   // A `marked` that is none of the four keys, such as the default 0, leaves the map consistent
   // whatever `corruption` says. Key 30 holds packets 30 and bytes 60.
   for (std::uint32_t k : {10u, 20u, 30u, 40u})
      m.entryIs(k, Counters{k, 2 * k}, k == marked ? corruption : Corruption::none);
   return m;
}

std::vector<std::uint32_t> walked(const CounterMap& m) {
   std::vector<std::uint32_t> keys;
   Krell::walkKeys(m, [&](std::uint32_t k) {
      keys.push_back(k);
      return true;
   });
   return keys;
}

// The same walk keeping its position: keys with the values it read.
std::vector<std::pair<std::uint32_t, Counters>> walkedEntries(const CounterMap& m) {
   std::vector<std::pair<std::uint32_t, Counters>> seen;
   Krell::walkEntries(m, [&](const Krell::WalkEntry<CounterMap>& e) {
      seen.emplace_back(e.key(), e.value());
      return true;
   });
   return seen;
}

TEST(KrellMap, InconsistentEntryRaises) {
   const CounterMap value = sample(20, Corruption::value);
   EXPECT_THROW(value.get(20), Pindle::CorruptionDetectedException);
   EXPECT_THROW(value.find(20), Pindle::CorruptionDetectedException);
   EXPECT_EQ(value.get(30), (Counters{30, 60}));
   EXPECT_EQ(value.get(99), Counters{}) << "an absent key reads as the default";
   ASSERT_EQ(value.nextKey(10), 20u) << "a corrupt value does not break the walk";

   // A bad link is met on stepping onto its entry, not off it: marking 10 fails `firstKey`, and
   // marking 30 fails the step from 20.
   const CounterMap first = sample(10, Corruption::link);
   EXPECT_THROW(first.firstKey(), Pindle::CorruptionDetectedException);
   const CounterMap later = sample(30, Corruption::link);
   EXPECT_EQ(later.firstKey(), 10u);
   EXPECT_THROW(later.nextKey(20), Pindle::CorruptionDetectedException);
   EXPECT_EQ(later.get(30), (Counters{30, 60})) << "a corrupt link does not break the value";
   try {
      later.nextKey(20);
   } catch (const Pindle::CorruptionDetectedException& e) {
      EXPECT_EQ(std::string(e.what()), "counters: inconsistent entry link");
   }
}

TEST(KrellMap, ReadersGoOnAfterTheReport) {
   struct Case {
      const char* form;
      std::uint32_t marked;
      Corruption corruption;
      std::vector<std::uint32_t> walk;
      Counters read20;
      // Counted after one walk by key and one read of key 20. A bad value at 20 is not met by the
      // walk, so the read alone reports it; a bad link at 30 is reported by the walk alone.
      std::uint64_t reports;
   } cases[] = {
       {"consistent", 0, Corruption::none, {10, 20, 30, 40}, {20, 40}, 0},
       {"read by key", 20, Corruption::value, {10, 20, 30, 40}, {}, 1},
       {"walk corrupt at its start", 10, Corruption::link, {}, {20, 40}, 1},
       {"walk corrupt at a step", 30, Corruption::link, {10, 20}, {20, 40}, 1},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.form);
      const CounterMap m = sample(c.marked, c.corruption);
      EXPECT_EQ(walked(m), c.walk);
      EXPECT_EQ(Krell::readByKey(m, 20u), c.read20);
      EXPECT_EQ(m.corruptionCount(), c.reports);
      if (c.reports) {
         EXPECT_EQ(m.lastCorruption().rfind("counters: inconsistent entry ", 0), 0u);
      }
      // Walking with a cursor visits the same keys, reads values as by key
      // and reports the same once.
      const CounterMap w = sample(c.marked, c.corruption);
      std::vector<std::uint32_t> keys;
      for (const auto& [k, v] : walkedEntries(w)) {
         keys.push_back(k);
         EXPECT_EQ(v, k == 20 ? c.read20 : (Counters{k, 2 * k})) << k;
      }
      EXPECT_EQ(keys, c.walk);
      // The cursor walk reads the value of 20 itself, so the single report for a bad value comes
      // from it without a separate read by key.
      EXPECT_EQ(w.corruptionCount(), c.reports);
      if (c.reports) {
         EXPECT_EQ(w.lastCorruption(), m.lastCorruption());
      }
   }

   const CounterMap value = sample(20, Corruption::value);
   EXPECT_EQ(Krell::lookUp(value, 20u), std::nullopt) << "a corrupt entry counts as absent";
   EXPECT_EQ(Krell::lookUp(value, 30u), (Counters{30, 60}));
   EXPECT_EQ(value.corruptionCount(), 1u);
}

TEST(KrellMap, HintedReadsFindWhatReadsByKeyFind) {
   const CounterMap m = sample(30, Corruption::value);
   CounterMap::Cursor hint;
   // In order, skipping one, absent, back, then the corrupt entry.
   struct Ask {
      std::uint32_t key;
      std::optional<Counters> want;
      // An absent key leaves the hint where it stood: 99 is asked after 40 and the hint stays on
      // 40. A key that is present moves it, even when its value is corrupt, as with 30.
      std::uint32_t hintAfter;
   } asks[] = {{10, Counters{10, 20}, 10}, {20, Counters{20, 40}, 20}, {40, Counters{40, 80}, 40},
               {99, std::nullopt, 40},     {10, Counters{10, 20}, 10}, {20, Counters{20, 40}, 20},
               {30, std::nullopt, 30}};
   for (const Ask& a : asks) {
      SCOPED_TRACE(a.key);
      EXPECT_EQ(Krell::lookUp(m, a.key, hint), a.want);
      ASSERT_TRUE(hint);
      EXPECT_EQ(hint.key(), a.hintAfter);
   }
   EXPECT_EQ(m.corruptionCount(), 1u) << "the corrupt value is reported as by key";
   // The hint still stands on 30, and reading the bad value again adds a second report; the absent
   // 99 adds none.
   EXPECT_EQ(Krell::readByKey(m, 30u, hint), Counters{});
   EXPECT_EQ(Krell::readByKey(m, 99u, hint), Counters{}) << "absent reads as the default";
   EXPECT_EQ(m.corruptionCount(), 2u);
}

TEST(KrellMap, WalkStopsWhenTheVisitorSaysSoAndOnAMissingKey) {
   const CounterMap m = sample();
   std::vector<std::uint32_t> keys;
   Krell::walkKeys(m, [&](std::uint32_t k) {
      keys.push_back(k);
      // The key is stored before the answer is given, so 20 is in the list although it ends the
      // walk.
      return k != 20;
   });
   EXPECT_EQ(keys, (std::vector<std::uint32_t>{10, 20}));
   EXPECT_EQ(m.nextKey(99), std::nullopt) << "a walk from a key that is gone ends";
   EXPECT_EQ(CounterMap("empty").firstKey(), std::nullopt);
}

}  // namespace
