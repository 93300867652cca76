/*
 * Rebuilds a policy id from an ISEM payload value and records each call's count and arguments in
 * file-level variables, which the two accessors return by value.
 */
#include "Hardware/VelkTunnel/TcamSharingIsemPolicyId.h"

namespace Hardware::VelkTunnel {

namespace {
std::uint64_t calls = 0;
TcamSharingIsemPolicyId::Call last;
}  // namespace

TcamSharingPolicyId TcamSharingIsemPolicyId::unmakeISemPayloadValue(std::uint32_t value, bool kite,
                                                                    bool l3Flood) {
   ++calls;
   last = {value, kite, l3Flood};
   if (!kite) return {value};
   const std::uint64_t low = value & 0x3ffu;
   const std::uint64_t kiteLabel = (value >> 10) & 0x7fu;
   // Leaves policy bits 10 to 16 zero. On Kite, 0x1405 splits into low 0x005 and label 5, giving
   // 0xa0005; otherwise 0x1405 comes back unchanged.
   return {low | kiteLabel << 17};
}

std::uint64_t TcamSharingIsemPolicyId::unmakeCalls() noexcept {
   return calls;
}

TcamSharingIsemPolicyId::Call TcamSharingIsemPolicyId::lastUnmakeCall() noexcept {
   return last;
}

}  // namespace Hardware::VelkTunnel
