#pragma once
#include "Vorn/Trace.h"

namespace Hardware::VelkTunnel {

// The trace handle of the CliHelper sources ("VelkTunnelCli"), made on first use.
const Vorn::TraceHandle& defaultTraceHandle();

}  // namespace Hardware::VelkTunnel

#define VELK_TRACE(level, ...) \
   VORN_TRACE(::Hardware::VelkTunnel::defaultTraceHandle(), level, __VA_ARGS__)
