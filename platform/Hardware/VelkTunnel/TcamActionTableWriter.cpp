#include "Hardware/VelkTunnel/TcamActionTableWriter.h"

#include <array>
#include <cstring>

namespace Hardware::VelkTunnel {

void TcamActionTableWriter::actionIs(std::uint16_t bank, std::uint32_t index,
                                     std::uint32_t action) {
   std::array<std::byte, 4> bytes;
   std::memcpy(bytes.data(), &action, 4);
   table_.entryIs(bank, index, bytes);
}

void TcamActionTableWriter::actionIs(std::uint16_t bank, std::uint32_t index, std::uint32_t action,
                                     std::uint8_t kind, std::uint8_t dipIndexType) {
   std::array<std::byte, 8> bytes{};
   std::memcpy(bytes.data(), &action, 4);
   bytes[4] = static_cast<std::byte>(kind);
   bytes[5] = static_cast<std::byte>(dipIndexType);
   table_.entryIs(bank, index, bytes);
}

}  // namespace Hardware::VelkTunnel
