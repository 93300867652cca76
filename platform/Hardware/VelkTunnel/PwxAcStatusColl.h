#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel {

// Attachment-circuit statuses of the patches (shared-memory table).
class PwxAcStatusColl : public Pindle::Node {
   PINDLE_HANDLES(PwxAcStatusColl)
};

}  // namespace Hardware::VelkTunnel
