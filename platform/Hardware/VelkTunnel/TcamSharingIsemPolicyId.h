#pragma once
// How the agent packs a policy id into the 17-bit ISEM payload value, undone.

#include <cstdint>

#include "Hardware/VelkTunnel/TcamSharingRequest.h"

namespace Hardware::VelkTunnel {

struct TcamSharingIsemPolicyId {
   // Identity on non-Kite FAPs; on Kite FAPs value bits 10 to 16 (the Kite ACL
   // label) go to policy bits 17 to 23. The L3-flood flag changes nothing.
   static TcamSharingPolicyId unmakeISemPayloadValue(std::uint32_t value, bool kite, bool l3Flood);

   // What the calls were given, for tests: their count and the last one.
   struct Call {
      std::uint32_t value = 0;
      bool kite = false;
      bool l3Flood = false;
      friend bool operator==(const Call&, const Call&) = default;
   };
   static std::uint64_t unmakeCalls() noexcept;
   static Call lastUnmakeCall() noexcept;
};

}  // namespace Hardware::VelkTunnel
