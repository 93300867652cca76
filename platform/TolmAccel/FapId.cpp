#include "TolmAccel/FapId.h"

#include "Pindle/Exceptions.h"

namespace TolmAccel {

FapId::FapId(std::uint32_t value) {
   if (value > nullValue) {
      throw Pindle::RangeException("TolmAccel::FapId", "value", "TolmAccel::FapId::min",
                                   "TolmAccel::FapId::null");
   }
   value_ = static_cast<std::uint8_t>(value);
}

std::ostream& operator<<(std::ostream& os, FapId id) {
   return os << unsigned{id.value()};
}

}  // namespace TolmAccel
