#pragma once
#include "Pindle/Ptr.h"

namespace Krell::Oxa {

// SRv6 endpoint configuration (shared-memory SID table).
class OxaPdSrv6EndpointConfig : public Pindle::Node {
   PINDLE_HANDLES(OxaPdSrv6EndpointConfig)
};

}  // namespace Krell::Oxa
