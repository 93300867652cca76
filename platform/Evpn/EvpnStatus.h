#pragma once
#include "Pindle/Ptr.h"

namespace Evpn {

// The EVPN status.
class EvpnStatus : public Pindle::Node {
   PINDLE_HANDLES(EvpnStatus)
};

}  // namespace Evpn
