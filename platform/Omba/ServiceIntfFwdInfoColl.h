#pragma once
#include "Pindle/Ptr.h"

namespace Omba {

// Forwarding information of the service interfaces.
class ServiceIntfFwdInfoColl : public Pindle::Node {
   PINDLE_HANDLES(ServiceIntfFwdInfoColl)
};

}  // namespace Omba
