#pragma once
#include "Hardware/Velk/Status.h"

namespace Hardware::VelkTunnel {

// Whether the system supports the Jericho2 generation's tables; false without a status.
bool isJericho2GenSupported(const Velk::Status::PtrConst& status) noexcept;

}  // namespace Hardware::VelkTunnel
