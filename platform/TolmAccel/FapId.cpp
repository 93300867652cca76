/*
 * Raises the range error for FapId's checked constructor and prints ids.
 */
#include "TolmAccel/FapId.h"

#include "Pindle/Exceptions.h"

namespace TolmAccel {

void FapId::throwRange() {
   throw Pindle::RangeException("TolmAccel::FapId", "value", "TolmAccel::FapId::min",
                                "TolmAccel::FapId::null");
}

std::ostream& operator<<(std::ostream& os, FapId id) {
   // A uint8_t would stream as a character.
   return os << unsigned{id.value()};
}

}  // namespace TolmAccel
