/*
 * Decides by the number of the FAP type whether the Jericho2 generation's tables apply.
 */
#include "Hardware/VelkTunnel/Jericho2Gen.h"

namespace Hardware::VelkTunnel {

bool isJericho2GenSupported(const Velk::Status::PtrConst& status) noexcept {
   // The null test must come first, as the status is dereferenced right after it. Types numbered
   // above Jericho2 pass too.
   return status && status->fapType() >= Velk::fapTypeJericho2;
}

}  // namespace Hardware::VelkTunnel
