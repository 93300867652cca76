/*
 * Rejects values that need more than 20 bits: 0xfffff is accepted, 0x100000 throws.
 */
#include "VelkTunnelLib/U20.h"

#include "Pindle/Exceptions.h"

namespace VelkTunnelLib {

U20::U20(std::uint32_t value) : value_(value) {
   if (value > max) throw Pindle::RangeException("U20", "value", "0", "0x000fffff");
}

}  // namespace VelkTunnelLib
