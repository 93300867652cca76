#pragma once
#include "Pindle/Ptr.h"

namespace Hardware::Velk {

// FIDs by FID class.
class FidClassToFidDir : public Pindle::Node {
   PINDLE_HANDLES(FidClassToFidDir)
};

}  // namespace Hardware::Velk
