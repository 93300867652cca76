#pragma once
#include <cstddef>

#include "Pindle/String.h"

namespace L3 {

// A VRF's name.
using VrfName = Pindle::String;

// The longest name, in bytes.
inline constexpr std::size_t vrfNameMaxLength = 100;

}  // namespace L3
