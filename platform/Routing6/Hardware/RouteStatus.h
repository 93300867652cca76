#pragma once
#include "Pindle/Ptr.h"

namespace Routing6::Hardware {

// The hardware IPv6 route status.
class RouteStatus : public Pindle::Node {
   PINDLE_HANDLES(RouteStatus)
};

}  // namespace Routing6::Hardware
