#pragma once
#include <cstdint>

#include "L3/VrfName.h"
#include "Pindle/Ptr.h"
#include "Vorn/HashMap2018.h"

namespace Routing::Hardware {

// The hardware status of one VRF: the VRF id the hardware tables hold.
struct VrfStatus {
   std::uint32_t vrfId = 0;
   friend bool operator==(const VrfStatus&, const VrfStatus&) = default;
};

// The hardware IPv4 route status, with the VRF statuses by name in insertion
// order, and the remainder of the route prefix lengths that the exact-match
// tunnel keys are not nibble-aligned by (0 when they are).
class RouteStatus : public Pindle::Node {
   PINDLE_HANDLES(RouteStatus)

   using VrfStatusColl = Vorn::HashMap2018<L3::VrfName, VrfStatus>;

   const VrfStatusColl& vrfStatus() const noexcept { return vrfStatus_; }
   void vrfStatusIs(const L3::VrfName& name, VrfStatus status) {
      vrfStatus_.insertOrAssign(name, status);
   }
   void vrfStatusDel(const L3::VrfName& name) { vrfStatus_.erase(name); }

   std::uint32_t nonNibbleAlignedRemPrefixLength() const noexcept {
      return nonNibbleAlignedRemPrefixLength_;
   }
   void nonNibbleAlignedRemPrefixLengthIs(std::uint32_t r) noexcept {
      nonNibbleAlignedRemPrefixLength_ = r;
   }

private:
   VrfStatusColl vrfStatus_;
   std::uint32_t nonNibbleAlignedRemPrefixLength_ = 0;
};

}  // namespace Routing::Hardware
