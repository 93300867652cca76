#pragma once
// Layout of the tunnel agent's shadow chunk (docs/shadow-chunk.md). Every field is
// a 32-bit little-endian word; offsets count from the start of the chunk.

#include <cstdint>

namespace Hardware::VelkTunnel::ShadowChunk {

// Chunk header at offset 0: magic, an unused word, the table count, table offsets.
inline constexpr std::uint32_t chunkMagic = 0x1234abcd;
inline constexpr std::uint32_t chunkHeaderSize = 192;
inline constexpr std::uint32_t chunkMagicOffset = 0;
inline constexpr std::uint32_t tableCountOffset = 8;
inline constexpr std::uint32_t tableOffsetsOffset = 12;
inline constexpr std::uint32_t maxTables = 45;  // (192 - 12) / 4

// Table header at each listed offset; the table's data follow it.
inline constexpr std::uint32_t tableMagic = 0xef5678ab;
inline constexpr std::uint32_t tableHeaderSize = 48;
inline constexpr std::uint32_t tableMagicOffset = 0;
inline constexpr std::uint32_t tableNameOffset = 4;
inline constexpr std::uint32_t tableNameSize = 32;  // NUL-terminated before byte 36
inline constexpr std::uint32_t placementOffset = 36;

// The table-manager region starts at the last listed table's offset plus its
// placement word plus this; at 0 when no table is listed.
inline constexpr std::uint32_t regionPlacementBase = 56;

}  // namespace Hardware::VelkTunnel::ShadowChunk
