#pragma once
// Required speed ratios: each pairs a benchmark with its baseline in the same run.
// `make bench` prints every one as "ratio <name> <value> <limit>".

#include <string>

namespace velkbench {

struct RatioSpec {
   std::string name;
   std::string candidate;  // benchmark name as Google Benchmark reports it
   std::string baseline;
   double limit;
};

// Registers a ratio at static-initialisation time; returns a dummy for use as
// `static const bool x = velkbench::requireRatio(...)`.
bool requireRatio(std::string name, std::string candidate, std::string baseline, double limit);

}  // namespace velkbench
