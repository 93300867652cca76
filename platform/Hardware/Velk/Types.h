#pragma once
// Basic value types of the chip-family status.

#include <compare>
#include <cstdint>

namespace Hardware::Velk {

// Packet-processor number of the chip status; 0x800 is the null id.
using FapId = std::uint16_t;
inline constexpr FapId fapIdNull = 0x800;
// The id itself; above the null id raises Pindle::RangeException
// "Hardware::Velk::FapId::value < Hardware::Velk::FapId::min or > Hardware::Velk::FapId::null not
// allowed".
FapId checkedFapId(FapId id);

// Chip generation of a FAP; the views branch on Jericho (2) and Jericho2 (3).
using FapType = std::uint32_t;
inline constexpr FapType fapTypeUnknown = 0;
inline constexpr FapType fapTypeJericho = 2;
inline constexpr FapType fapTypeJericho2 = 3;

using FapRevMajor = std::uint32_t;
// A FAP's revision; its value is the major revision of the per-revision properties.
using FapRevision = FapRevMajor;

// 8-bit MDB system profile of the MDB status.
using MdbSystemProfile = std::uint8_t;

}  // namespace Hardware::Velk
