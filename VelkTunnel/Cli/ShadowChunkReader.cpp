/*
 * Copies fields out of a chunk in two steps: the chunk header yields a list of offsets, and each
 * offset can then be given to the table-header reader. The table headers collected in list order
 * let the region start be worked out from the last one.
 */
#include "VelkTunnel/Cli/ShadowChunkReader.h"

#include <cstring>

#include "Hardware/VelkTunnel/ShadowChunkFormat.h"

namespace Hardware::VelkTunnel {

namespace {

// memcpy reads the word at any alignment, in the host's byte order.
std::uint32_t word(const std::byte* p) {
   std::uint32_t w;
   std::memcpy(&w, p, sizeof w);
   return w;
}

}  // namespace

std::optional<ShadowChunkHeader> readChunkHeader(const Gantry::GantryChunk& chunk) {
   std::array<std::byte, ShadowChunk::chunkHeaderSize> raw;
   if (chunk.size() < raw.size() || !chunk.read(0, raw.data(), raw.size())) return std::nullopt;
   ShadowChunkHeader h;
   h.magic = word(raw.data() + ShadowChunk::chunkMagicOffset);
   h.tableCount = word(raw.data() + ShadowChunk::tableCountOffset);
   // A count of 60 stays 60 in tableCount, but only 45 offsets are read, which keeps the loop
   // inside raw.
   const std::uint32_t listed = std::min(h.tableCount, ShadowChunk::maxTables);
   h.tableOffsets.reserve(listed);
   for (std::size_t i = 0; i < listed; ++i)
      h.tableOffsets.push_back(word(raw.data() + ShadowChunk::tableOffsetsOffset + 4 * i));
   return h;
}

ShadowTableHeader readTableHeader(const Gantry::GantryChunk& chunk, std::uint32_t offset) {
   std::array<std::byte, ShadowChunk::tableHeaderSize> raw;
   ShadowTableHeader h;
   h.offset = offset;
   h.readable = chunk.read(offset, raw.data(), raw.size());
   if (!h.readable) return h;
   h.magic = word(raw.data() + ShadowChunk::tableMagicOffset);
   const char* name = reinterpret_cast<const char*>(raw.data() + ShadowChunk::tableNameOffset);
   // strnlen stops at the field's end, since a full-length name has no NUL.
   h.name.assign(name, strnlen(name, ShadowChunk::tableNameSize));
   h.placement = word(raw.data() + ShadowChunk::placementOffset);
   return h;
}

std::uint64_t tableManagerRegionStart(const std::vector<ShadowTableHeader>& tables) {
   if (tables.empty()) return 0;
   const ShadowTableHeader& last = tables.back();
   // Widening the first operand makes the whole sum 64-bit: 0x100 + 0xFFFFFFFF gives 0x1000000FF,
   // not 0xFF, before the base is added.
   return std::uint64_t{last.offset} + last.placement + ShadowChunk::regionPlacementBase;
}

}  // namespace Hardware::VelkTunnel
