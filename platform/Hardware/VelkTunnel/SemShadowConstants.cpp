/*
 * Turns the system status into a byte limit, testing for null first so a missing status gets the
 * smaller one.
 */
#include "Hardware/VelkTunnel/SemShadowConstants.h"

namespace Hardware::VelkTunnel {

std::uint32_t SemShadowConstants::tableManagerAllowedSize(
    const Velk::Status::PtrConst& status) noexcept {
   constexpr std::uint32_t mib = 1u << 20;
   return status && status->fapType() == Velk::fapTypeJericho2 ? 64 * mib : 32 * mib;
}

}  // namespace Hardware::VelkTunnel
