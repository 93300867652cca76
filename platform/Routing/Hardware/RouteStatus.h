#pragma once
#include "Pindle/Ptr.h"

namespace Routing::Hardware {

// The hardware IPv4 route status, with the VRF statuses.
class RouteStatus : public Pindle::Node {
   PINDLE_HANDLES(RouteStatus)
};

}  // namespace Routing::Hardware
