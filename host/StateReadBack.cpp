/*
 * Shows a state as it reads back: the output comes from the built objects and the laid-out chunk,
 * not from the file's text. Objects are shown by the functions that stateObjects() pairs with
 * their names. For the hardware tables, a table object is pointed at a copy of the chunk and asked
 * for the entries the state lists, so the listing supplies the keys and the chunk the values.
 */
#include "StateReadBack.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "ChunkLayout.h"
#include "Gantry/MemoryGantryManager.h"
#include "Hardware/VelkTunnel/AradIhpLifTable.h"
#include "Hardware/VelkTunnel/ShadowChunkFormat.h"
#include "Hardware/VelkTunnel/VelkEedbAcTable.h"
#include "state/StateObjects.h"

namespace velkshow {

namespace {

namespace Format = Hardware::VelkTunnel::ShadowChunk;

// Copies with memcpy because the offset need not be aligned for a 32-bit load. A word that would
// run past the end reads as 0, so a chunk too short to hold its table count has no tables.
std::uint32_t word(std::span<const std::byte> bytes, std::size_t at) {
   std::uint32_t w = 0;
   if (at + 4 <= bytes.size()) std::memcpy(&w, bytes.data() + at, 4);
   return w;
}

// Where the named table's data begin, found as a reader of the chunk finds it.
std::optional<std::uint32_t> tableDataOffset(std::span<const std::byte> chunk,
                                             std::string_view name) {
   const std::uint32_t count = word(chunk, Format::tableCountOffset);
   // maxTables bounds the walk, whatever count the chunk holds.
   for (std::uint32_t i = 0; i < count && i < Format::maxTables; ++i) {
      const std::uint32_t at = word(chunk, Format::tableOffsetsOffset + 4 * i);
      // A table whose header does not fit in the chunk is passed over; the search goes on with the
      // next one.
      if (at + Format::tableHeaderSize > chunk.size()) continue;
      const char* field =
          reinterpret_cast<const char*>(chunk.data() + at + Format::tableNameOffset);
      // strnlen, because a name that fills its whole field has no terminating NUL.
      if (std::string_view(field, strnlen(field, Format::tableNameSize)) == name) {
         return at + Format::tableHeaderSize;
      }
   }
   return std::nullopt;
}

nlohmann::json aradLifReadBack(const AradLifTableState& listed, std::span<const std::byte> chunk) {
   auto table = Pindle::make<Hardware::VelkTunnel::AradIhpLifTable>(aradLifTableName, nullptr,
                                                                    nullptr, nullptr);
   // Without a table of this name in the chunk, the lookups below run on a table that has neither
   // chunk nor offset.
   if (const auto at = tableDataOffset(chunk, aradLifTableName)) {
      table->chunkIs(
          Pindle::make<Gantry::MemoryChunk>(std::vector<std::byte>(chunk.begin(), chunk.end())));
      table->dataOffsetIs(*at);
   }
   nlohmann::json entries = nlohmann::json::array();
   for (const AradLifState& e : listed.entries) {
      const Hardware::VelkTunnel::AradLifEntry got = table->lifEntry(e.lif);
      entries.push_back({{"bank", e.lif.bank().value},
                         {"index", e.lif.index()},
                         {"type", got.lifType()},
                         {"words", got.dwords()}});
   }
   return entries;
}

nlohmann::json eedbAcReadBack(const EedbAcTableState& listed, std::span<const std::byte> chunk) {
   auto table = Pindle::make<Hardware::VelkTunnel::VelkEedbAcTable>(listed.name, nullptr, nullptr,
                                                                    listed.entriesPerFap);
   if (const auto at = tableDataOffset(chunk, listed.name)) {
      table->chunkIs(
          Pindle::make<Gantry::MemoryChunk>(std::vector<std::byte>(chunk.begin(), chunk.end())));
      table->dataOffsetIs(*at);
   }
   nlohmann::json entries = nlohmann::json::array();
   for (const EedbAcState& e : listed.entries) {
      // The file's FAP number is converted for the lookup but shown unconverted.
      const auto got = table->acFormat(TolmAccel::FapId::fromVelk(e.fap), e.outAcIndex);
      entries.push_back({{"fap", e.fap},
                         {"outAcIndex", e.outAcIndex},
                         {"format", got.eedbArrFormat()},
                         {"vid1", got.vid1()},
                         {"vid2", got.vid2()},
                         {"eveProfile", got.vlanEditProfile()}});
   }
   return entries;
}

}  // namespace

nlohmann::json stateReadBack(const State& state, std::span<const std::byte> chunk) {
   // Starts as an object so that a state that gives nothing shows as {} and not null.
   nlohmann::json doc = nlohmann::json::object();
   for (const StateObject& o : stateObjects()) {
      if (const Pindle::Node* object = state.object(o.name))
         doc[std::string(o.name)] = o.show(*object);
   }
   if (state.shadows.aradLif) {
      doc["shadows"]["aradLif"] = aradLifReadBack(*state.shadows.aradLif, chunk);
   }
   if (state.shadows.eedbAc) {
      doc["shadows"]["eedbAc"] = eedbAcReadBack(*state.shadows.eedbAc, chunk);
   }
   return doc;
}

}  // namespace velkshow
