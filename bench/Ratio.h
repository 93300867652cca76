#pragma once
// Required speed ratios: each pairs a benchmark with its baseline in the same run.
// `make bench` prints every one as "ratio <name> <value> <limit>".

#include <string>

namespace velkbench {

struct RatioSpec {
   std::string name;
   std::string candidate;  // benchmark name as Google Benchmark reports it
   std::string baseline;   // empty: the figure is the candidate's counter below
   double limit;
   std::string counter;
};

// Registers a ratio at static-initialisation time; returns a dummy for use as
// `static const bool x = velkbench::requireRatio(...)`.
bool requireRatio(std::string name, std::string candidate, std::string baseline, double limit);

// A figure that a benchmark reports as a counter, with its upper limit.
bool requireCounter(std::string name, std::string benchmark, std::string counter, double limit);

}  // namespace velkbench
