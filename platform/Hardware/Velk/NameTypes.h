#pragma once
// 8-bit chip-family enumerations named by the command line's start-up tables.

#include <cstdint>

namespace Hardware::Velk {

enum class PvlanState : std::uint8_t { configured = 0, enabled = 1, failed = 2 };

// VLAN tag format of a packet (0 invalid, then the tag combinations the chip
// classifies); the names are the command line's.
using VlanTagFormat = std::uint8_t;

}  // namespace Hardware::Velk
