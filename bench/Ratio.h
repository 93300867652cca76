#pragma once
// Required speed figures: a candidate timed against its baseline in the same
// run. Each ratio is registered in one call with its two sides, the check that
// they compute the same thing and its limit; `make bench` prints every one as
// "ratio <name> <median> <limit> (min <a> max <b>)" and fails when one is over
// its limit or could not be measured ("ratio <name> missing <limit> (<why>)").

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velkbench {

// One unit of a side's work; a timed run repeats it.
using Unit = std::function<void()>;
// Runs both sides untimed and compares their results: why they differ, empty
// when they agree.
using Check = std::function<std::string()>;

struct RatioSpec {
   std::string name;
   Unit candidate;
   Unit baseline;
   Check check;
   double limit;
};

// A figure with an upper limit that is not a ratio (memory). It is measured
// several times and the largest measurement stands for it.
struct FigureSpec {
   std::string name;
   std::function<double()> measure;
   double limit;
};

void addRatio(RatioSpec spec);
void addFigure(FigureSpec spec);
const std::vector<RatioSpec>& ratios();
const std::vector<FigureSpec>& figures();

// A unit from a callable returning a result, which the optimiser must keep.
template <class Side>
Unit unitOf(Side side) {
   return [side = std::move(side)]() mutable {
      auto result = side();
      benchmark::DoNotOptimize(result);
   };
}

// The check of two sides whose results compare with ==.
template <class Candidate, class Baseline>
Check sameResult(Candidate candidate, Baseline baseline) {
   return [candidate = std::move(candidate), baseline = std::move(baseline)]() mutable {
      return candidate() == baseline() ? std::string()
                                       : std::string(
                                             "the candidate's result differs from the "
                                             "baseline's");
   };
}

// Registers the ratio of candidate to baseline (callables returning their
// results); check runs before any timing. At namespace scope:
// `const bool r = velkbench::requireRatio(...);`.
template <class Candidate, class Baseline>
bool requireRatio(std::string name, Candidate candidate, Baseline baseline, Check check,
                  double limit) {
   addRatio({std::move(name), unitOf(std::move(candidate)), unitOf(std::move(baseline)),
             std::move(check), limit});
   return true;
}

// The same when the check is that both sides return equal results.
template <class Candidate, class Baseline>
bool requireRatio(std::string name, Candidate candidate, Baseline baseline, double limit) {
   Check check = sameResult(candidate, baseline);
   return requireRatio(std::move(name), std::move(candidate), std::move(baseline), std::move(check),
                       limit);
}

inline bool requireFigure(std::string name, std::function<double()> measure, double limit) {
   addFigure({std::move(name), std::move(measure), limit});
   return true;
}

}  // namespace velkbench
