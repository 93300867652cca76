#pragma once
// Software in-LIF index: the index (at most 0x20000, the null index) and its
// bank, by which the in-LIF table shadow is read.

#include <compare>
#include <cstdint>
#include <ostream>
#include <string>

#include "Hardware/Velk/Types.h"
#include "Hardware/VelkTunnel/AradLifBank.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"

namespace Hardware::VelkTunnel {

class VelkLifIndex {
public:
   static constexpr std::uint32_t null = 0x20000;

   constexpr VelkLifIndex() noexcept = default;
   // Raises Pindle::RangeException for an index above null.
   VelkLifIndex(std::uint32_t index, AradLifBank bank);

   // What lookups that find nothing return: {0x20000, bank 4}.
   static VelkLifIndex invalid() noexcept;

   constexpr std::uint32_t index() const noexcept { return index_; }
   constexpr AradLifBank bank() const noexcept { return bank_; }

   // The offset between LIF numbers in exact-match results or TCAM actions and
   // LIF indexes of this bank. Jericho2 numbers three LIFs per index, each bank
   // taking 3 x base numbers with the LIF base of the revision; 0 on other
   // chips, for an unknown revision or without properties.
   std::uint32_t isemOffset(Velk::FapType fapType, Velk::FapRevMajor fapRevMajor,
                            const FapRevProperties::PtrConst& fapRevProperties) const noexcept;

   static bool isEq(const VelkLifIndex& a, const VelkLifIndex& b) noexcept { return a == b; }
   std::string stringValue() const;

   friend constexpr bool operator==(const VelkLifIndex&, const VelkLifIndex&) noexcept = default;
   friend constexpr auto operator<=>(const VelkLifIndex&, const VelkLifIndex&) noexcept = default;

private:
   std::uint32_t index_ = 0;
   AradLifBank bank_;
};

std::ostream& operator<<(std::ostream& os, const VelkLifIndex& lif);

}  // namespace Hardware::VelkTunnel
