#pragma once
// Plays the tunnel agent's part: lays the state file's shadows out as a shadow
// chunk (docs/shadow-chunk.md, docs/exact-match-region.md) with the agent-side writers.

#include <cstddef>
#include <vector>

#include "StateFile.h"

namespace velkshow {

// The name the in-LIF table is registered under.
inline constexpr const char* aradLifTableName = "arad-lif";

// The named tables in file order, then "arad-lif" when given, then "glem" (always listed, so that
// the exact-match region has a table to follow), then the exact-match region.
std::vector<std::byte> layOutChunk(const ShadowState& shadows);

}  // namespace velkshow
