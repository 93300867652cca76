/*
 * Jericho2 gets 65,536 entries and other chips 32,768; extended ACs double either, so Jericho2
 * reaches 131,072.
 */
#include "Hardware/VelkTunnel/EedbAcMaxEntries.h"

namespace Hardware::VelkTunnel::EedbAcMaxEntries {

std::uint32_t maxEntriesPerFap(Velk::FapType fapType, bool extendedAcs) noexcept {
   std::uint32_t base = fapType == Velk::fapTypeJericho2 ? 0x10000 : 0x8000;
   return extendedAcs ? base * 2 : base;
}

}  // namespace Hardware::VelkTunnel::EedbAcMaxEntries
