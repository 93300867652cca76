#pragma once
#include <cstdint>

#include "Pindle/Inspect.h"

namespace Hardware::VelkTunnel::LabelSharing {

// What the ISEM check shows.
enum class CommandVariant : std::uint8_t { showShadow = 0, showHardware = 1, showDiff = 2 };

// Which interfaces the InLIF shadow view shows.
enum class LifShadowCommandVariant : std::uint8_t {
   showPort = 0,
   showSubInterface = 1,
   showVlanInterface = 2,
};

extern const Pindle::TypeDescriptor commandVariantType;
extern const Pindle::TypeDescriptor lifShadowCommandVariantType;

}  // namespace Hardware::VelkTunnel::LabelSharing
