/*
 * Builds an index from a 32-bit number, refusing values above the null index.
 */
#include "Hardware/Velk/IvecIndex.h"

#include "Pindle/Exceptions.h"

namespace Hardware::Velk {

IvecIndex::IvecIndex(std::uint32_t value) {
   // Checked before the narrowing, which would turn 65536 into a valid 0.
   if (value > null) {
      throw Pindle::RangeException(
          "Hardware::Velk::IvecIndex::value < Hardware::Velk::IvecIndex::min or > "
          "Hardware::Velk::IvecIndex::null not allowed");
   }
   value_ = static_cast<std::uint16_t>(value);
}

}  // namespace Hardware::Velk
