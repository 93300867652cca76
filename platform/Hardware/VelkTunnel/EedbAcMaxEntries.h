#pragma once
#include <cstdint>

#include "Hardware/Velk/Types.h"

namespace Hardware::VelkTunnel::EedbAcMaxEntries {

// Entries per FAP of the EEDB attachment-circuit tables. extendedAcs is set
// when the system's capabilities include the extended AC range.
std::uint32_t maxEntriesPerFap(Velk::FapType fapType, bool extendedAcs) noexcept;

}  // namespace Hardware::VelkTunnel::EedbAcMaxEntries
