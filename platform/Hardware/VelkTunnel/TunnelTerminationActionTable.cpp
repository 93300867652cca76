/*
 * Reads one 32-bit action word by bank and index. Both shadow reads go through action and ignore
 * their flag and FAP type, so each adds exactly one decode to the bank's count.
 */
#include "Hardware/VelkTunnel/TunnelTerminationActionTable.h"

namespace Hardware::VelkTunnel {

std::uint32_t TunnelTerminationActionTable::action(std::uint8_t bank,
                                                   std::uint32_t index) const noexcept {
   // Counted before the read, so a lookup of an absent entry counts as well.
   ++readLog_.decodes[bank];
   return entryWords<1>(bank, index)[0];
}

std::uint32_t TunnelTerminationActionTable::readShadow(std::uint8_t bank, std::uint32_t index, bool,
                                                       Velk::FapType) const noexcept {
   return action(bank, index);
}

std::uint32_t TunnelTerminationActionTable::readV4ShadowEntry(std::uint8_t bank,
                                                              std::uint32_t index, bool,
                                                              Velk::FapType) const noexcept {
   return action(bank, index);
}

}  // namespace Hardware::VelkTunnel
