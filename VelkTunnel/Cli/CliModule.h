#pragma once
// The Cli type module: its 28 types by index and the member table of its entity.

#include "Pindle/Inspect.h"

namespace Hardware::VelkTunnel {

inline constexpr std::uint32_t cliTypeCount = 28;
inline constexpr std::uint32_t cliHelperTypeIndex = 27;

extern const Pindle::ModuleInspectData cliModule;
extern const Pindle::TypeDescriptor cliHelperType;

}  // namespace Hardware::VelkTunnel
