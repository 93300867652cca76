#pragma once
#include "Pindle/String.h"

namespace L3 {

// A VRF's name.
using VrfName = Pindle::String;

}  // namespace L3
