#include "Hardware/VelkTunnel/TcamActionTableWriter.h"

#include <array>
#include <cstring>

namespace Hardware::VelkTunnel {

void TcamActionTableWriter::entryIs(std::uint16_t bank, std::uint32_t index, std::uint32_t action,
                                    bool vxlanEntry) {
   std::array<std::byte, TcamActionBank::recordSize> bytes{};
   std::memcpy(bytes.data(), &action, 4);
   bytes[TcamActionBank::vxlanEntryAt] = std::byte{vxlanEntry ? std::uint8_t{1} : std::uint8_t{0}};
   table_.entryIs(bank, index, bytes);
}

}  // namespace Hardware::VelkTunnel
