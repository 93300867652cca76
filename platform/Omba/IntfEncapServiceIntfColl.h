#pragma once
#include "Pindle/Ptr.h"

namespace Omba {

// Attachment circuits with their service interfaces.
class IntfEncapServiceIntfColl : public Pindle::Node {
   PINDLE_HANDLES(IntfEncapServiceIntfColl)
};

}  // namespace Omba
