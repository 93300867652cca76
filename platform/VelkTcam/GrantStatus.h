#pragma once
#include "Pindle/Ptr.h"

namespace VelkTcam {

// TCAM grants by request key.
class GrantStatus : public Pindle::Node {
   PINDLE_HANDLES(GrantStatus)
};

}  // namespace VelkTcam
