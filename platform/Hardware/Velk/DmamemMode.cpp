/*
 * Chooses DMA memory when a status is present and its FAP type is Jericho2, testing for null
 * first.
 */
#include "Hardware/Velk/DmamemMode.h"

namespace Hardware::Velk {

Gantry::DmamemMode getGantryDmamemMode(const Status::PtrConst& status) noexcept {
   return status && status->fapType() == fapTypeJericho2 ? Gantry::DmamemMode::dmamem
                                                         : Gantry::DmamemMode::none;
}

}  // namespace Hardware::Velk
