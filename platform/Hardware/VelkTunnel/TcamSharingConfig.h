#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::VelkTunnel {

// Configured label-sharing requests with their policy labels.
class TcamSharingConfig : public Pindle::Node {
   PINDLE_HANDLES(TcamSharingConfig)
};

}  // namespace Hardware::VelkTunnel
