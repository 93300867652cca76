#pragma once
// The RIF index under which a tunnel-terminated in-LIF's RIF is known to the
// routing tables.

#include <cstdint>

#include "Hardware/Velk/Types.h"

namespace Hardware::VelkTunnel {

// On Jericho (FAP type 2) the RIF itself; the other chips' numbering is not
// modelled and gives the RIF as well.
constexpr std::uint32_t ipTtInRifForFapType(std::uint16_t rif, Velk::FapType) noexcept {
   return rif;
}

}  // namespace Hardware::VelkTunnel
