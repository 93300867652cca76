#pragma once
// A pseudowire termination in-LIF (LIF types 9 and 10), made from an entry's
// type, dword0 and dword1 (its other words zero):
//   dword0 bits 0-20   destination
//   dword1 bits 0-3    termination profile

#include <cstdint>
#include <ostream>
#include <string>

#include "Hardware/VelkTunnel/AradLifEntry.h"

namespace Hardware::VelkTunnel {

class AradLifPweToP2p {
public:
   static constexpr bool isPweLifType(std::uint32_t type) noexcept {
      return type == 9 || type == 10;
   }

   constexpr AradLifPweToP2p() noexcept = default;
   constexpr AradLifPweToP2p(std::uint32_t lifType, std::uint64_t dword0,
                             std::uint64_t dword1) noexcept
       : entry_(lifType, {dword0, dword1, 0, 0, 0}) {}

   constexpr std::uint32_t destination() const noexcept {
      return static_cast<std::uint32_t>(entry_.dword0() & 0x1fffffu);
   }
   constexpr std::uint32_t terminationProfile() const noexcept {
      return static_cast<std::uint32_t>(entry_.dword1() & 0xfu);
   }

   // "AradLifPweToP2p(type=9, destination=0x1234, terminationProfile=2)"
   std::string stringValue() const;

   friend constexpr bool operator==(const AradLifPweToP2p&, const AradLifPweToP2p&) = default;

private:
   AradLifEntry entry_;
};

std::ostream& operator<<(std::ostream& os, const AradLifPweToP2p& e);

}  // namespace Hardware::VelkTunnel
