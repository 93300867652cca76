#pragma once
// The tunnel agent's side of the shadow chunk (ShadowChunkFormat.h): lays out the
// chunk header, the table headers with their data and the table-manager region.
// For tests, benchmarks, the fuzzer's seeds and the example host; it can also make
// the malformed chunks a reader must survive.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Hardware/VelkTunnel/ShadowChunkFormat.h"

namespace Hardware::VelkTunnel {

// How one table is listed in a chunk.
struct ChunkTableOptions {
   // Header offset; by default the next free 8-byte aligned offset.
   std::optional<std::uint32_t> offset;
   // By default the data length rounded up to 8, which puts the region 8 to 15
   // bytes after the data of the last table.
   std::optional<std::uint32_t> placement;
   std::uint32_t magic = ShadowChunk::tableMagic;
   // The name then fills all 32 bytes of the field and must be 32 long.
   bool nameWithoutNul = false;
};

class ShadowChunkWriter {
public:
   using TableOptions = ChunkTableOptions;

   // Lists a table; returns its position in the header. Throws
   // std::invalid_argument for a name that does not fit, more than 45 tables, or
   // data overlapping the header or another table.
   std::size_t tableIs(std::string name, std::vector<std::byte> data, TableOptions options = {});
   // The exact-match region bytes (the region writer's output).
   void tableManagerRegionIs(std::vector<std::byte> region) { region_ = std::move(region); }

   // Malformed chunks.
   void chunkMagicIs(std::uint32_t magic) { chunkMagic_ = magic; }
   // The count word written in place of the number of tables (may exceed 45).
   void tableCountWordIs(std::uint32_t count) { tableCountWord_ = count; }
   // Header word i (below 45) written in place of the offset of table i; a table
   // listed at i is still laid out at its own offset.
   void tableOffsetWordIs(std::size_t i, std::uint32_t offset);
   // Final chunk length: truncates or zero-pads the laid-out chunk.
   void chunkSizeIs(std::uint64_t size) { size_ = size; }

   std::size_t tableCount() const noexcept { return tables_.size(); }
   std::uint32_t tableOffset(std::size_t i) const;
   std::uint32_t dataOffset(std::size_t i) const {
      return tableOffset(i) + ShadowChunk::tableHeaderSize;
   }
   std::uint32_t placement(std::size_t i) const;
   // Where the region starts: last table's offset + its placement + 56, or 0.
   std::uint64_t tableManagerRegionStart() const;

   // The chunk's bytes. Throws std::invalid_argument when the region would overlap
   // the header or a table (among them: a non-empty region with no table listed).
   std::vector<std::byte> chunk() const;

private:
   struct Table {
      std::string name;
      std::vector<std::byte> data;
      std::uint32_t offset;
      TableOptions options;
   };

   std::vector<Table> tables_;
   std::vector<std::byte> region_;
   std::uint32_t chunkMagic_ = ShadowChunk::chunkMagic;
   std::optional<std::uint32_t> tableCountWord_;
   std::map<std::size_t, std::uint32_t> offsetWords_;
   std::optional<std::uint64_t> size_;
};

}  // namespace Hardware::VelkTunnel
