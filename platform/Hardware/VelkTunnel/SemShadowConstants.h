#pragma once
// Sizes of the SEM shadow's share of the shadow chunk.

#include <cstdint>

#include "Hardware/Velk/Status.h"

namespace Hardware::VelkTunnel {

class SemShadowConstants {
public:
   // Room for the ISEM and ESEM tables of every FAP of a system: 64 MiB on
   // Jericho2, whose exact-match tables are larger, 32 MiB on the others and
   // without a status.
   static std::uint32_t tableManagerAllowedSize(const Velk::Status::PtrConst& status) noexcept;
};

}  // namespace Hardware::VelkTunnel
