/*
 * Gives the registered index as the hardware index, whatever the status.
 */
#include "Hardware/Velk/GlobalTpidProfileConfig.h"

#include "Hardware/Velk/Status.h"

namespace Hardware::Velk {

std::uint8_t GlobalTpidInfo::hwTpidIndex(const Pindle::Ptr<const Status>&) const noexcept {
   return index;
}

}  // namespace Hardware::Velk
