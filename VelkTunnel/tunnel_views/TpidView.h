#pragma once
// The TPID listing (CliHelper::showTpid) and its reflected handler.

#include <cstdint>

#include "Pindle/Inspect.h"

namespace Hardware::VelkTunnel::Handlers {

// Field 238: one argument, the output format byte, passed on unchecked.
std::uint8_t showTpid(const Pindle::MemberCall& call);

}  // namespace Hardware::VelkTunnel::Handlers
