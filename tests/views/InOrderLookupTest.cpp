// Lookups that try the entry after the last one found: the same answers as
// plain lookups, whatever order the keys come in.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "VelkTunnel/tunnel_views/InOrderLookup.h"
#include "Vorn/HashMap2018.h"

namespace {

using Map = Vorn::HashMap2018<int, int>;
using Hardware::VelkTunnel::InOrderLookup;

TEST(InOrderLookup, FindsWhatAPlainLookupFinds) {
   Map map;
   for (int k : {5, 3, 9, 1, 7}) map.insertOrAssign(k, k * 10);
   map.erase(9);  // a hole the walk must step over

   struct Case {
      const char* name;
      std::vector<int> keys;
   };
   const Case cases[] = {
       {"in the map's order", {5, 3, 1, 7}},
       {"reversed", {7, 1, 3, 5}},
       {"absent keys between", {5, 4, 3, 9, 1, 8, 7}},
       {"repeated keys", {3, 3, 1, 1, 5, 5}},
       {"restarting after the end", {1, 7, 5, 3, 1, 7}},
   };
   for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      InOrderLookup lookup(&map);
      for (int k : c.keys) {
         SCOPED_TRACE(k);
         const int* got = lookup.get(k);
         const int* expected = map.get(k);
         ASSERT_EQ(got, expected);
      }
   }
}

TEST(InOrderLookup, ANullOrEmptyCollectionFindsNothing) {
   InOrderLookup<Map> none(nullptr);
   EXPECT_EQ(none.get(1), nullptr);
   const Map empty;
   InOrderLookup inEmpty(&empty);
   EXPECT_EQ(inEmpty.get(1), nullptr);
}

}  // namespace
