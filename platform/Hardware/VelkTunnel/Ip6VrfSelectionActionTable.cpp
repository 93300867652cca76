/*
 * Reads one 32-bit action word of a bank and counts the read in the table's log.
 */
#include "Hardware/VelkTunnel/Ip6VrfSelectionActionTable.h"

namespace Hardware::VelkTunnel {

std::uint32_t Ip6VrfSelectionActionTable::readShadow(std::uint16_t bank, std::uint32_t index,
                                                     Velk::FapType) const noexcept {
   // The low byte of the bank picks the counter, so bank 0x101 counts with bank 1, while the read
   // itself uses the full number.
   ++readLog_.decodes[bank & 0xff];
   return entryWords<1>(bank, index)[0];
}

}  // namespace Hardware::VelkTunnel
