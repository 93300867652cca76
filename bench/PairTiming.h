#pragma once
// Times a candidate against its baseline on a shared, noisy machine: the two
// run in interleaved pairs, alternating which goes first, so that load which
// comes and goes falls on both; the ratio is the median of the pair ratios.

#include <cstddef>

#include "Ratio.h"

namespace velkbench {

inline constexpr std::size_t pairCount = 21;
// Length of one timed run; a run repeats its unit to last about this long.
inline constexpr double runSeconds = 0.02;

struct PairRatios {
   double median = 0;
   double min = 0;
   double max = 0;
};

// Calibrates each side's run length, runs each once untimed, then times
// pairCount pairs. Seconds are this thread's CPU time.
PairRatios timePairs(const Unit& candidate, const Unit& baseline);

}  // namespace velkbench
