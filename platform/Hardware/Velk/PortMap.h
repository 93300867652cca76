#pragma once
// Where a front-panel port sits: its FAP, the port on that FAP and the FAP's
// local core. The system status gives the invalid port map for a system port it
// does not know.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "Hardware/Velk/Types.h"

namespace Hardware::Velk {

// The system-wide number of a physical port; 0x7fff stands for none.
using SystemPhyPortId = std::uint16_t;
inline constexpr SystemPhyPortId systemPhyPortIdNone = 0x7fff;

using FapPortId = std::uint32_t;
using LocalCoreId = std::uint16_t;

struct PortMap {
   // The default port map is the invalid one.
   FapId fapId = fapIdNull;
   FapPortId fapPortId = 0x100;
   LocalCoreId localCoreId = 6;

   static constexpr PortMap invalid() noexcept { return {}; }
   // The null FAP id marks a port map invalid, whatever the port and core say.
   constexpr bool isInvalid() const noexcept { return fapId == fapIdNull; }

   static constexpr bool isEq(const PortMap& a, const PortMap& b) noexcept { return a == b; }
   std::size_t hash(std::size_t seed) const noexcept;
   std::size_t hash() const noexcept { return hash(0); }
   std::string stringValue() const;

   friend constexpr bool operator==(const PortMap&, const PortMap&) noexcept = default;
   friend constexpr auto operator<=>(const PortMap&, const PortMap&) noexcept = default;
};

std::ostream& operator<<(std::ostream& os, const PortMap& portMap);

}  // namespace Hardware::Velk

template <>
struct std::hash<Hardware::Velk::PortMap> {
   std::size_t operator()(const Hardware::Velk::PortMap& p) const noexcept { return p.hash(0); }
};
