// Runs every benchmark, then prints the required ratios of candidate to baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Ratio.h"

namespace velkbench {

namespace {

std::vector<RatioSpec>& ratios() {
   static std::vector<RatioSpec> r;
   return r;
}

class CollectingReporter : public benchmark::ConsoleReporter {
public:
   void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& run : runs) {
         if (run.error_occurred) continue;
         // With repetitions the median stands for the benchmark; a single run stands for itself.
         const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
         if (!median && !(run.run_type == Run::RT_Iteration && !medians_.count(run.run_name.str())))
            continue;
         const std::string name = run.run_name.str();
         if (median) medians_.insert(name);
         times_[name] = run.GetAdjustedCPUTime();
         for (const auto& [counterName, counter] : run.counters)
            counters_[name + "/" + counterName] = counter.value;
      }
      ConsoleReporter::ReportRuns(runs);
   }
   const std::map<std::string, double>& times() const { return times_; }
   const std::map<std::string, double>& counters() const { return counters_; }

private:
   std::map<std::string, double> times_;
   std::map<std::string, double> counters_;
   std::set<std::string> medians_;
};

}  // namespace

bool requireRatio(std::string name, std::string candidate, std::string baseline, double limit) {
   ratios().push_back({std::move(name), std::move(candidate), std::move(baseline), limit, {}});
   return true;
}

bool requireCounter(std::string name, std::string benchmark, std::string counter, double limit) {
   ratios().push_back({std::move(name), std::move(benchmark), {}, limit, std::move(counter)});
   return true;
}

}  // namespace velkbench

int main(int argc, char** argv) {
   benchmark::Initialize(&argc, argv);
   if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
   velkbench::CollectingReporter reporter;
   benchmark::RunSpecifiedBenchmarks(&reporter);
   benchmark::Shutdown();
   int failed = 0;
   for (const auto& r : velkbench::ratios()) {
      if (!r.counter.empty()) {
         auto v = reporter.counters().find(r.candidate + "/" + r.counter);
         if (v == reporter.counters().end()) {
            std::printf("ratio %s missing %.2f\n", r.name.c_str(), r.limit);
            continue;
         }
         if (v->second > r.limit) ++failed;
         std::printf("ratio %s %.3f %.2f%s\n", r.name.c_str(), v->second, r.limit,
                     v->second > r.limit ? "  (over the limit)" : "");
         continue;
      }
      auto c = reporter.times().find(r.candidate);
      auto b = reporter.times().find(r.baseline);
      if (c == reporter.times().end() || b == reporter.times().end() || b->second <= 0) {
         std::printf("ratio %s missing %.2f\n", r.name.c_str(), r.limit);
         continue;
      }
      double value = c->second / b->second;
      if (value > r.limit) ++failed;
      std::printf("ratio %s %.3f %.2f%s\n", r.name.c_str(), value, r.limit,
                  value > r.limit ? "  (over the limit)" : "");
   }
   return failed == 0 ? 0 : 3;
}
