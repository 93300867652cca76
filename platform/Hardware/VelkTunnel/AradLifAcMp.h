#pragma once
// A multipoint attachment-circuit in-LIF (LIF type 4), read over the words of
// an AradLifEntry:
//   dword0 bits 0-11   VSI
//   dword2 bits 0-56   InLIF data (generic data 0, generic data 1, EEI)

#include <cstdint>

#include "Hardware/VelkTunnel/AradLifEntry.h"

namespace Hardware::VelkTunnel {

class AradLifAcMp {
public:
   static constexpr std::uint32_t lifType = AradLifEntry::lifTypeAc;

   constexpr AradLifAcMp() noexcept = default;
   constexpr explicit AradLifAcMp(const AradLifEntry& entry) noexcept : entry_(entry) {}

   constexpr const AradLifEntry& entry() const noexcept { return entry_; }
   constexpr std::uint32_t vsi() const noexcept { return entry_.acVsi(); }

   friend constexpr bool operator==(const AradLifAcMp&, const AradLifAcMp&) = default;

private:
   AradLifEntry entry_;
};

}  // namespace Hardware::VelkTunnel
