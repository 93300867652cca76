#pragma once
// Feeds one chunk through doInit and reads every bound table through its readers.

#include <cstddef>
#include <cstdint>
#include <span>

namespace velkfuzz {

// The first byte picks the chip generation, the rest is the chunk.
void runChunk(std::span<const std::uint8_t> input);

}  // namespace velkfuzz
