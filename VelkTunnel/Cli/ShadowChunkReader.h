#pragma once
// Reads the shadow chunk's header and table headers into local copies: the agent
// may write the chunk while we read it, so every decision uses the copies.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Gantry/Gantry.h"

namespace Hardware::VelkTunnel {

struct ShadowTableHeader {
   std::uint32_t offset = 0;  // of the header in the chunk
   std::uint32_t magic = 0;
   std::string name;
   std::uint32_t placement = 0;
   bool readable = false;  // false when the header lies (partly) outside the chunk
};

struct ShadowChunkHeader {
   std::uint32_t magic = 0;
   std::uint32_t tableCount = 0;
   std::vector<std::uint32_t> tableOffsets;  // the listed ones, at most 45
};

// The 192-byte chunk header; nothing when the chunk is shorter.
std::optional<ShadowChunkHeader> readChunkHeader(const Gantry::GantryChunk& chunk);

// The 48-byte table header at offset; a name without a NUL ends at byte 36.
ShadowTableHeader readTableHeader(const Gantry::GantryChunk& chunk, std::uint32_t offset);

// Where the table-manager region starts after the last listed table (0 without
// tables), in 64 bits: a placement word near 2^32 must not wrap onto the header.
std::uint64_t tableManagerRegionStart(const std::vector<ShadowTableHeader>& tables);

}  // namespace Hardware::VelkTunnel
