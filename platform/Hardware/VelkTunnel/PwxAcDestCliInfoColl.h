#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel {

// Attachment-circuit destinations of the patches (shared-memory table).
class PwxAcDestCliInfoColl : public Pindle::Node {
   PINDLE_HANDLES(PwxAcDestCliInfoColl)
};

}  // namespace Hardware::VelkTunnel
