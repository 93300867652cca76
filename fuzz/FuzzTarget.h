#pragma once
// Feeds one chunk through doInit, reads every shadow as the views do and runs
// the operations the host can call without arguments beyond an output format.

#include <cstddef>
#include <cstdint>
#include <span>

namespace velkfuzz {

// The first byte picks the chip generation, the rest is the chunk.
void runChunk(std::span<const std::uint8_t> input);

}  // namespace velkfuzz
