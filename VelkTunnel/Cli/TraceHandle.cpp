/*
 * Keeps one handle in a function-local static, whose first-use construction is thread-safe.
 */
#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel {

const Vorn::TraceHandle& defaultTraceHandle() {
   static const Vorn::TraceHandle handle("VelkTunnelCli", false);
   return handle;
}

}  // namespace Hardware::VelkTunnel
