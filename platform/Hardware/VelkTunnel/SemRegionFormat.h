#pragma once
// Layout of the exact-match tables in the table-manager region of the shadow
// chunk, shared by the agent-side writer and the readers. All fields are
// 32-bit little-endian words; see docs/exact-match-region.md.

#include <cstdint>

#include "Hardware/VelkTunnel/SemKey.h"

namespace Hardware::VelkTunnel::semRegion {

inline constexpr std::uint32_t magic = 0x53454d52;
inline constexpr std::uint32_t version = 2;

// Region header.
inline constexpr std::uint64_t headerSize = 32;
inline constexpr std::uint64_t magicAt = 0;
inline constexpr std::uint64_t versionAt = 4;
inline constexpr std::uint64_t regionSizeAt = 8;
inline constexpr std::uint64_t tableCountAt = 12;

// Directory record, one per table, right after the region header.
inline constexpr std::uint64_t dirRecordSize = 16;
inline constexpr std::uint64_t dirKeyTypeAt = 0;
inline constexpr std::uint64_t dirTableOffsetAt = 4;  // from the region start
inline constexpr std::uint64_t dirTableSizeAt = 8;

// Table header; offsets in it count from the table start.
inline constexpr std::uint64_t tableHeaderSize = 32;
inline constexpr std::uint64_t tableKeyTypeAt = 0;
inline constexpr std::uint64_t tableEntryCountAt = 4;
inline constexpr std::uint64_t tableSlotCountAt = 8;  // a power of two, or 0
inline constexpr std::uint64_t tableMaxProbeAt = 12;
inline constexpr std::uint64_t tableSlotsOffsetAt = 16;
inline constexpr std::uint64_t tableEntriesOffsetAt = 20;
inline constexpr std::uint64_t tablePayloadsOffsetAt = 24;
inline constexpr std::uint64_t tablePayloadCountAt = 28;

// A slot word holds a tag, the top byte of the entry key's hash, above the
// entry's index, or emptySlot. A lookup reads the entry only when the tag
// matches, so an absent key usually costs no entry read.
inline constexpr std::uint32_t emptySlot = 0xffffffff;
inline constexpr unsigned slotTagShift = 24;
inline constexpr std::uint32_t slotIndexMask = 0x00ffffff;
// A table holds fewer entries than this, so no entry's slot word is emptySlot.
inline constexpr std::uint64_t entryCountLimit = slotIndexMask;

// Entry record, fixed size so that a walk computes every entry's place: key
// words w0..w3, FAP mask words m0..m3 (FAP f is bit f % 32 of m[f / 32]), the
// payload (p0, p1, p2) of the first FAP of the mask, and the index in the
// payload array of the payloads of the mask's further FAPs, which follow one
// another in ascending FAP order. An entry that is the same on every FAP has
// the full mask and its one payload inline; FAP 127 being the all-FAPs id, no
// per-FAP entry has a full mask.
inline constexpr std::uint64_t entryKeyAt = 0;
inline constexpr std::uint64_t entryMaskAt = 16;
inline constexpr std::uint64_t entryPayloadAt = 32;
inline constexpr std::uint64_t entryMoreIndexAt = 44;
inline constexpr std::uint64_t entrySize = 48;
inline constexpr std::uint64_t payloadSize = 12;

// Slot hash of a key's four words; the first slot tried is hash & (slotCount - 1),
// then the following slots in turn, wrapping.
constexpr std::uint64_t keyHash(const SemKeyWords& w) noexcept {
   const std::uint64_t a = w[0] | (std::uint64_t{w[1]} << 32);
   const std::uint64_t b = w[2] | (std::uint64_t{w[3]} << 32);
   std::uint64_t h =
       a * 0x9e3779b97f4a7c15ull ^ (b + 0x632be59bd9b4e019ull) * 0xc2b2ae3d27d4eb4full;
   h ^= h >> 32;
   h *= 0xd6e8feb86659fd93ull;
   h ^= h >> 32;
   return h;
}

// The tag of a key hash: its top byte, which the slot choice never uses (a
// table has at most 2^25 slots).
constexpr std::uint32_t slotTag(std::uint64_t hash) noexcept {
   return static_cast<std::uint32_t>(hash >> 56);
}
constexpr std::uint32_t slotWord(std::uint64_t hash, std::uint32_t index) noexcept {
   return slotTag(hash) << slotTagShift | (index & slotIndexMask);
}

}  // namespace Hardware::VelkTunnel::semRegion
