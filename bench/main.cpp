// Shows each registered side's time (Google Benchmark's table), then measures
// every required ratio and figure against its limit. Exit status 1 when one is
// over its limit or could not be measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "PairTiming.h"
#include "Ratio.h"

namespace {

using namespace velkbench;

constexpr int figureRuns = 5;

// Why a ratio cannot be measured: its check failed or threw. Empty when it can.
std::string checkOf(const RatioSpec& r) {
   try {
      return r.check();
   } catch (const std::exception& e) {
      return e.what();
   }
}

void registerSides(const RatioSpec& r) {
   for (const auto& [side, unit] :
        {std::pair{"candidate", &r.candidate}, std::pair{"baseline", &r.baseline}}) {
      benchmark::RegisterBenchmark((r.name + "/" + side).c_str(), [unit](benchmark::State& state) {
         for (auto _ : state) (*unit)();
      });
   }
}

void printMissing(const std::string& name, double limit, const std::string& why) {
   std::printf("ratio %s missing %.2f (%s)\n", name.c_str(), limit, why.c_str());
}

void printFigure(const std::string& name, double value, double limit, double min, double max) {
   std::printf("ratio %s %.3f %.2f (min %.3f max %.3f)%s\n", name.c_str(), value, limit, min, max,
               value <= limit ? "" : "  over the limit");
   std::fflush(stdout);
}

// True when the ratio was measured and is within its limit.
bool measureRatio(const RatioSpec& r, const std::string& why) {
   if (!why.empty()) {
      printMissing(r.name, r.limit, why);
      return false;
   }
   try {
      const PairRatios p = timePairs(r.candidate, r.baseline);
      printFigure(r.name, p.median, r.limit, p.min, p.max);
      return p.median <= r.limit;
   } catch (const std::exception& e) {
      printMissing(r.name, r.limit, e.what());
      return false;
   }
}

bool measureFigure(const FigureSpec& f) {
   std::vector<double> values;
   try {
      for (int i = 0; i < figureRuns; ++i) values.push_back(f.measure());
   } catch (const std::exception& e) {
      printMissing(f.name, f.limit, e.what());
      return false;
   }
   const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
   // The largest measurement stands for the figure: the limit holds for every run.
   printFigure(f.name, *hi, f.limit, *lo, *hi);
   return *hi <= f.limit;
}

}  // namespace

int main(int argc, char** argv) {
   // Plain text: a colour code left at the end of the table would precede the
   // first ratio line. A --benchmark_color given later still counts.
   std::vector<char*> args(argv, argv + argc);
   std::string noColour = "--benchmark_color=false";
   args.insert(args.begin() + 1, noColour.data());
   int count = static_cast<int>(args.size());
   benchmark::Initialize(&count, args.data());
   if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

   // Checks first: they also build the fixtures, which the table must not time.
   std::vector<std::string> why;
   for (const RatioSpec& r : ratios()) {
      why.push_back(checkOf(r));
      if (why.back().empty()) registerSides(r);
   }
   benchmark::RunSpecifiedBenchmarks();
   benchmark::Shutdown();
   std::fflush(stdout);

   bool ok = true;
   for (std::size_t i = 0; i < ratios().size(); ++i) ok = measureRatio(ratios()[i], why[i]) && ok;
   for (const FigureSpec& f : figures()) ok = measureFigure(f) && ok;
   return ok ? 0 : 1;
}
