#pragma once
#include <string>

namespace Pindle {
// The runtime's string: text compared byte for byte.
using String = std::string;
}  // namespace Pindle
