/*
 * Places tables and an optional region in one chunk. tableIs fixes each table's offset as it is
 * added and checks it against the tables before it; chunk() then checks the region against them,
 * sizes a zeroed buffer and fills it. Header words set by hand replace the derived ones in the
 * output without moving the tables, so a chunk can be built whose header disagrees with its
 * layout.
 */
#include "Hardware/VelkTunnel/ShadowChunkWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Hardware::VelkTunnel {

using namespace ShadowChunk;

namespace {

std::uint64_t roundUp8(std::uint64_t n) {
   return (n + 7) & ~std::uint64_t{7};
}

void putWord(std::vector<std::byte>& out, std::uint64_t at, std::uint32_t w) {
   std::memcpy(out.data() + at, &w, 4);
}

}  // namespace

std::size_t ShadowChunkWriter::tableIs(std::string name, std::vector<std::byte> data,
                                       TableOptions options) {
   if (tables_.size() >= maxTables) throw std::invalid_argument("chunk writer: over 45 tables");
   // A name below 32 bytes is ended by the buffer's zeros; one written without a NUL must fill the
   // field exactly.
   const bool fits = options.nameWithoutNul
                         ? name.size() == tableNameSize
                         : name.size() < tableNameSize && name.find('\0') == std::string::npos;
   if (!fits) throw std::invalid_argument("chunk writer: table name does not fit: " + name);

   // By default a table goes past the furthest end so far, rounded up to 8: after one at 192 with
   // 10 data bytes, ending at 250, the next starts at 256.
   std::uint64_t offset = chunkHeaderSize;
   for (const Table& t : tables_)
      offset = std::max(offset, roundUp8(t.offset + tableHeaderSize + t.data.size()));
   if (options.offset) offset = *options.offset;
   const std::uint64_t end = offset + tableHeaderSize + data.size();
   // The limit on end also makes the cast of offset to 32 bits below lossless.
   if (offset < chunkHeaderSize || end > std::numeric_limits<std::uint32_t>::max())
      throw std::invalid_argument("chunk writer: table outside the chunk's range: " + name);
   for (const Table& t : tables_) {
      const std::uint64_t tEnd = t.offset + tableHeaderSize + t.data.size();
      // The ranges are half-open, so tables may touch.
      if (offset < tEnd && t.offset < end)
         throw std::invalid_argument("chunk writer: tables overlap: " + name + ", " + t.name);
   }
   tables_.push_back(
       {std::move(name), std::move(data), static_cast<std::uint32_t>(offset), std::move(options)});
   return tables_.size() - 1;
}

void ShadowChunkWriter::tableOffsetWordIs(std::size_t i, std::uint32_t offset) {
   // The last allowed index, 44, writes bytes 188 to 191, the end of the header.
   if (i >= maxTables) throw std::invalid_argument("chunk writer: header holds 45 offsets");
   offsetWords_[i] = offset;
}

std::uint32_t ShadowChunkWriter::tableOffset(std::size_t i) const {
   return tables_.at(i).offset;
}

std::uint32_t ShadowChunkWriter::placement(std::size_t i) const {
   const Table& t = tables_.at(i);
   return t.options.placement ? *t.options.placement
                              : static_cast<std::uint32_t>(roundUp8(t.data.size()));
}

std::uint64_t ShadowChunkWriter::tableManagerRegionStart() const {
   if (tables_.empty()) return 0;
   // Counts from the table added last, which need not be the furthest: at 192 with 10 data bytes
   // its default placement is 16, so the region starts at 264.
   return std::uint64_t{tables_.back().offset} + placement(tables_.size() - 1) +
          regionPlacementBase;
}

std::vector<std::byte> ShadowChunkWriter::chunk() const {
   std::uint64_t length = chunkHeaderSize;
   for (const Table& t : tables_)
      length = std::max<std::uint64_t>(length, t.offset + tableHeaderSize + t.data.size());
   const std::uint64_t regionStart = tableManagerRegionStart();
   if (!region_.empty()) {
      if (regionStart < length)
         throw std::invalid_argument("chunk writer: region overlaps the header or a table");
      length = regionStart + region_.size();
   }

   std::vector<std::byte> out(length);
   putWord(out, chunkMagicOffset, chunkMagic_);
   putWord(out, tableCountOffset,
           tableCountWord_ ? *tableCountWord_ : static_cast<std::uint32_t>(tables_.size()));
   for (std::size_t i = 0; i < tables_.size(); ++i)
      putWord(out, tableOffsetsOffset + 4 * i, tables_[i].offset);
   // Written after the real offsets so that these win.
   for (const auto& [i, w] : offsetWords_) putWord(out, tableOffsetsOffset + 4 * i, w);

   for (std::size_t i = 0; i < tables_.size(); ++i) {
      const Table& t = tables_[i];
      putWord(out, t.offset + tableMagicOffset, t.options.magic);
      std::memcpy(out.data() + t.offset + tableNameOffset, t.name.data(), t.name.size());
      putWord(out, t.offset + placementOffset, placement(i));
      if (!t.data.empty())
         std::memcpy(out.data() + t.offset + tableHeaderSize, t.data.data(), t.data.size());
   }
   if (!region_.empty()) std::memcpy(out.data() + regionStart, region_.data(), region_.size());
   // Comes last, so it can cut the finished chunk short or extend it with zeros.
   if (size_) out.resize(*size_);
   return out;
}

}  // namespace Hardware::VelkTunnel
