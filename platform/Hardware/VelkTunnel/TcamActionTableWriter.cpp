/*
 * Turns an action record into the bytes of one table entry, in the layout the bank reader uses,
 * and hands them to the generic table writer. The table's entry size decides between the full
 * record and the action alone.
 */
#include "Hardware/VelkTunnel/TcamActionTableWriter.h"

#include <array>
#include <cstring>
#include <span>
#include <stdexcept>

namespace Hardware::VelkTunnel {

void TcamActionTableWriter::recordIs(std::uint16_t bank, std::uint32_t index,
                                     const TcamActionRecord& record) {
   // Zero-filled so that byte 7, which no field sets, is written as 0.
   std::array<std::byte, TcamActionBank::recordSize> bytes{};
   std::memcpy(bytes.data(), &record.action, 4);
   bytes[TcamActionBank::kindAt] = static_cast<std::byte>(record.kind);
   bytes[TcamActionBank::dipIndexTypeAt] = static_cast<std::byte>(record.dipIndexType);
   bytes[TcamActionBank::vxlanEntryAt] =
       std::byte{record.vxlanEntry ? std::uint8_t{1} : std::uint8_t{0}};
   if (table_.entrySize() < TcamActionBank::recordSize) {
      // Compares with a record holding the same action and nothing else: {7} passes and is stored
      // as 4 bytes, {7, kind 1} throws before the table is touched.
      if (record != TcamActionRecord{record.action}) {
         throw std::out_of_range("action record wider than the table's entries");
      }
      table_.entryIs(bank, index, std::span(bytes).first(shortEntrySize));
      return;
   }
   table_.entryIs(bank, index, bytes);
}

}  // namespace Hardware::VelkTunnel
