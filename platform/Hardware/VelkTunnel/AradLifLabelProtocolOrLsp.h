#pragma once
// An MPLS label termination in-LIF of LIF type 11 (a protocol or LSP label),
// made from an entry's type and its first three data words:
//   dword0 bits 0-1    orientation: 1 an EVPN unicast label, 2 an inclusive
//                      multicast label (0 and 3 are not used by the agent)
//   dword1 bits 0-20   destination of the multicast label's flood set
// The EVPN-MPLS decapsulation view decodes the other dword0 fields itself
// (profile bits 7-10, VLAN 19-33, RIF index 32-33 and 37-48, the Layer-3
// flag bit 49); the two fields here lie apart from all of them.

#include <cstdint>
#include <ostream>
#include <string>

#include "Hardware/VelkTunnel/AradLifEntry.h"

namespace Hardware::VelkTunnel {

class AradLifLabelProtocolOrLsp {
public:
   static constexpr std::uint32_t lifType = 11;

   constexpr AradLifLabelProtocolOrLsp() noexcept = default;
   constexpr AradLifLabelProtocolOrLsp(std::uint32_t type, std::uint64_t dword0,
                                       std::uint64_t dword1, std::uint64_t dword2) noexcept
       : entry_(type, {dword0, dword1, dword2, 0, 0}) {}

   constexpr const AradLifEntry& entry() const noexcept { return entry_; }
   constexpr std::uint8_t orientation() const noexcept {
      return static_cast<std::uint8_t>(entry_.dword0() & 0x3u);
   }
   constexpr std::uint32_t destination() const noexcept {
      return static_cast<std::uint32_t>(entry_.dword1() & 0x1fffffu);
   }

   // "AradLifLabelProtocolOrLsp(type=11, orientation=2, destination=0x1234)"
   std::string stringValue() const;

   friend constexpr bool operator==(const AradLifLabelProtocolOrLsp&,
                                    const AradLifLabelProtocolOrLsp&) = default;

private:
   AradLifEntry entry_;
};

std::ostream& operator<<(std::ostream& os, const AradLifLabelProtocolOrLsp& e);

}  // namespace Hardware::VelkTunnel
