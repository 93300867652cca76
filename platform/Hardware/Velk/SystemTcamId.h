#pragma once
// The system TCAM id of a FAP core. Every real (FAP, core) of the status has
// one id, FAP * 8 + core; everything else is the null id 0x800, which maps
// back to the null FAP 2048 and the null core 6.

#include <cstdint>

#include "Hardware/Velk/PortMap.h"
#include "Hardware/Velk/Types.h"

namespace Hardware::Velk {

class Status;

using SystemTcamId = std::uint16_t;
inline constexpr SystemTcamId systemTcamIdNull = 0x800;

// The null id when the status has no such FAP or the FAP fewer cores.
SystemTcamId fapLocalCoreIdToSystemTcamId(const Status* status, FapId fapId,
                                          LocalCoreId localCoreId) noexcept;
// fapIdNull for the null id or an id of no real (FAP, core).
FapId systemTcamIdToFapId(const Status* status, SystemTcamId systemTcamId) noexcept;
// 6 (no core) for the null id or an id of no real (FAP, core).
LocalCoreId systemTcamIdToLocalCoreId(const Status* status, SystemTcamId systemTcamId) noexcept;

}  // namespace Hardware::Velk
