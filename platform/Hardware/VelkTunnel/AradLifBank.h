#pragma once
// Bank of the ingress LIF table. Exact-match results use bank 2 for
// attachment circuits and 3 for MPLS, VXLAN and tunnel terminations; bank 4
// is the bank of the invalid LIF index.

#include <compare>
#include <cstdint>
#include <ostream>

#include "Hardware/Velk/Types.h"

namespace Hardware::VelkTunnel {

struct AradLifBank {
   std::uint8_t value = 0;

   constexpr AradLifBank() noexcept = default;
   constexpr AradLifBank(std::uint8_t v) noexcept : value(v) {}

   // On Jericho the attachment-circuit and termination banks (2 and 3) hold
   // LIFs in the extended numbering, three LIF numbers for every two indexes.
   constexpr bool useExtendedLif() const noexcept { return value == 2 || value == 3; }

   friend constexpr bool operator==(AradLifBank, AradLifBank) noexcept = default;
   friend constexpr auto operator<=>(AradLifBank, AradLifBank) noexcept = default;
};

// The bank of VXLAN VTEP in-LIFs: 3 on Jericho2, where VTEPs share the
// termination bank, 1 on the other chips.
constexpr AradLifBank vtepLifBank(Velk::FapType fapType) noexcept {
   return AradLifBank(fapType == Velk::fapTypeJericho2 ? 3 : 1);
}

// A Qumran-AX (revision 5) FAP has half the banks: two banks share one.
constexpr AradLifBank qumranAxEffectiveInLifBank(AradLifBank bank) noexcept {
   return AradLifBank(static_cast<std::uint8_t>(bank.value / 2));
}

std::ostream& operator<<(std::ostream& os, AradLifBank bank);

}  // namespace Hardware::VelkTunnel
