/*
 * Range check for FAP ids: the null id 0x800 still passes, and 0x801 is the first to throw.
 */
#include "Hardware/Velk/Types.h"

#include "Pindle/Exceptions.h"

namespace Hardware::Velk {

FapId checkedFapId(FapId id) {
   if (id > fapIdNull) {
      throw Pindle::RangeException("Hardware::Velk::FapId", "value", "Hardware::Velk::FapId::min",
                                   "Hardware::Velk::FapId::null");
   }
   return id;
}

}  // namespace Hardware::Velk
