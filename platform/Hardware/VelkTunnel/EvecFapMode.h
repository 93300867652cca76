#pragma once
#include <cstdint>

namespace Hardware::VelkTunnel {

// The FAP mode an egress VLAN-editing entry is programmed for. A command
// passes any byte; 2 asks for both modes.
enum class EvecFapMode : std::uint8_t { switchMode = 0, tapAggregation = 1 };

}  // namespace Hardware::VelkTunnel
