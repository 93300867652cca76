// Sorting interfaces by name: the views sort their listings with compareIntfName,
// which compares the ids' numbers without building names. The sort by raw id is
// shown for scale.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Ratio.h"
#include "Zonet/IntfId.h"

namespace {

std::vector<Zonet::IntfId> intfs() {
   std::vector<Zonet::IntfId> out;
   std::mt19937 rng(5);
   while (out.size() < 2000) {
      std::string name;
      switch (rng() % 4) {
         case 0:
            name =
                "Ethernet" + std::to_string(1 + rng() % 64) + "/" + std::to_string(1 + rng() % 8);
            break;
         case 1:
            name = "Ethernet" + std::to_string(1 + rng() % 64) + "." +
                   std::to_string(rng() % 4000 + 1);
            break;
         case 2:
            name = "Port-Channel" + std::to_string(1 + rng() % 200);
            break;
         default:
            name = "Vlan" + std::to_string(1 + rng() % 4094);
      }
      out.push_back(Zonet::IntfId(name));
   }
   return out;
}

void BM_SortIntfByName(benchmark::State& state) {
   const auto ids = intfs();
   for (auto _ : state) {
      auto v = ids;
      std::sort(v.begin(), v.end(), [](const Zonet::IntfId& a, const Zonet::IntfId& b) {
         return Zonet::compareIntfName(a, b) < 0;
      });
      benchmark::DoNotOptimize(v.data());
   }
}
BENCHMARK(BM_SortIntfByName);

void BM_SortIntfById(benchmark::State& state) {
   const auto ids = intfs();
   for (auto _ : state) {
      auto v = ids;
      std::sort(v.begin(), v.end());
      benchmark::DoNotOptimize(v.data());
   }
}
BENCHMARK(BM_SortIntfById);

// Sorting by the names' text, for scale: what a name-building comparison costs.
void BM_SortIntfByNameText(benchmark::State& state) {
   const auto ids = intfs();
   for (auto _ : state) {
      auto v = ids;
      std::sort(v.begin(), v.end(), [](const Zonet::IntfId& a, const Zonet::IntfId& b) {
         return a.stringValue() < b.stringValue();
      });
      benchmark::DoNotOptimize(v.data());
   }
}
BENCHMARK(BM_SortIntfByNameText);

static const bool byNameVsText = velkbench::requireRatio(
    "zonetSortIntfByNameVsText", "BM_SortIntfByName", "BM_SortIntfByNameText", 0.5);

}  // namespace
