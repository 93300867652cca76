#include "PairTiming.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velkbench {

namespace {

// CPU time of this thread: time the scheduler gives other processes does not
// count, page faults and system calls of the unit do.
double threadSeconds() {
   timespec t{};
   clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
   return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double runFor(const Unit& unit, std::uint64_t units) {
   const double start = threadSeconds();
   for (std::uint64_t i = 0; i < units; ++i) unit();
   return threadSeconds() - start;
}

// Units per run for a run of about runSeconds.
std::uint64_t calibrate(const Unit& unit) {
   std::uint64_t units = 1;
   for (;;) {
      const double t = runFor(unit, units);
      if (t >= runSeconds * 0.8) return units;
      const double grow = t > 0 ? std::ceil(double(units) * runSeconds / t) : double(units) * 10;
      units = std::max(units + 1, std::min(units * 10, static_cast<std::uint64_t>(grow)));
   }
}

}  // namespace

PairRatios timePairs(const Unit& candidate, const Unit& baseline) {
   const std::uint64_t nc = calibrate(candidate);
   const std::uint64_t nb = calibrate(baseline);
   runFor(candidate, nc);
   runFor(baseline, nb);
   std::vector<double> ratios;
   ratios.reserve(pairCount);
   for (std::size_t p = 0; p < pairCount; ++p) {
      double tc, tb;
      if (p % 2 == 0) {
         tc = runFor(candidate, nc);
         tb = runFor(baseline, nb);
      } else {
         tb = runFor(baseline, nb);
         tc = runFor(candidate, nc);
      }
      ratios.push_back((tc / double(nc)) / (tb / double(nb)));
   }
   std::sort(ratios.begin(), ratios.end());
   return {ratios[ratios.size() / 2], ratios.front(), ratios.back()};
}

}  // namespace velkbench
