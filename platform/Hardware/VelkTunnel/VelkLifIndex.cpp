/*
 * Checks, prints and converts in-LIF indexes; the conversion gives the offset of a bank's LIF
 * numbers from the chip type and revision.
 */
#include "Hardware/VelkTunnel/VelkLifIndex.h"

#include <limits>

#include "Pindle/Exceptions.h"

namespace Hardware::VelkTunnel {

VelkLifIndex::VelkLifIndex(std::uint32_t index, AradLifBank bank) : index_(index), bank_(bank) {
   // null itself passes: 0x20000 is accepted and 0x20001 throws. The bank is not checked.
   if (index > null) {
      throw Pindle::RangeException("Hardware::VelkTunnel::VelkLifIndex", "index", "0",
                                   "Hardware::VelkTunnel::VelkLifIndex::null");
   }
}

VelkLifIndex VelkLifIndex::invalid() noexcept {
   return VelkLifIndex(null, AradLifBank(4));
}

std::uint32_t VelkLifIndex::isemOffset(Velk::FapType fapType, Velk::FapRevMajor fapRevMajor,
                                       const FapRevProperties::PtrConst& props) const noexcept {
   if (fapType != Velk::fapTypeJericho2 || !props) return 0;
   const auto* rev = props->gen3Properties(fapRevMajor);
   if (!rev) return 0;
   // 3ull makes the product 64-bit, so a large one is clamped to the 32-bit maximum below instead
   // of wrapping. Bank 2 with a LIF base of 0x8000 gives 3 x 2 x 32768 = 196608; bank 0 gives 0.
   const std::uint64_t offset = 3ull * bank_.value * rev->lifBase;
   return offset > std::numeric_limits<std::uint32_t>::max()
              ? std::numeric_limits<std::uint32_t>::max()
              : static_cast<std::uint32_t>(offset);
}

std::string VelkLifIndex::stringValue() const {
   return "VelkLifIndex(index=" + std::to_string(index_) +
          ", bank=" + std::to_string(unsigned{bank_.value}) + ")";
}

std::ostream& operator<<(std::ostream& os, const VelkLifIndex& lif) {
   return os << lif.stringValue();
}

}  // namespace Hardware::VelkTunnel
