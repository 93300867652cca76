#pragma once
// A point-to-point attachment-circuit in-LIF (LIF type 1), read over the words
// of an AradLifEntry:
//   dword0 bits 0-20   destination
//   dword0 bits 48-53  ingress VLAN-edit (IVE) profile
//   dword1 bits 35-50  the value the label-sharing views show as its VSI
//   dword3 bits 22-33  VLAN-edit VID 1
//   dword3 bits 34-45  VLAN-edit VID 2

#include <cstdint>
#include <ostream>
#include <string>

#include "Hardware/VelkTunnel/AradLifEntry.h"

namespace Hardware::VelkTunnel {

class AradLifAcP2pToAc {
public:
   static constexpr std::uint32_t lifType = 1;

   constexpr AradLifAcP2pToAc() noexcept = default;
   constexpr explicit AradLifAcP2pToAc(const AradLifEntry& entry) noexcept : entry_(entry) {}

   constexpr const AradLifEntry& entry() const noexcept { return entry_; }
   constexpr std::uint32_t destination() const noexcept { return bits(entry_.dword0(), 0, 21); }
   constexpr std::uint32_t iveProfile() const noexcept { return bits(entry_.dword0(), 48, 6); }
   constexpr std::uint32_t p2pVsi() const noexcept { return bits(entry_.dword1(), 35, 16); }
   constexpr std::uint32_t vlanEditVid1() const noexcept { return bits(entry_.dword3(), 22, 12); }
   constexpr std::uint32_t vlanEditVid2() const noexcept { return bits(entry_.dword3(), 34, 12); }

   // "AradLifAcP2pToAc(destination=0x1234, ive=3, vid1=10, vid2=20)"
   std::string stringValue() const;

   friend constexpr bool operator==(const AradLifAcP2pToAc&, const AradLifAcP2pToAc&) = default;

private:
   static constexpr std::uint32_t bits(std::uint64_t w, unsigned lo, unsigned width) noexcept {
      return static_cast<std::uint32_t>((w >> lo) & ((1ull << width) - 1));
   }
   AradLifEntry entry_;
};

std::ostream& operator<<(std::ostream& os, const AradLifAcP2pToAc& e);

}  // namespace Hardware::VelkTunnel
