#pragma once
// Where velk-show finds what it runs without --plugin and --state: relative to
// its own executable, so that a build tree that was moved or copied still runs
// its bundled example. host/CMakeLists.txt puts both there.

#include <string>

namespace velkshow {

// The plug-in of velk-show's build tree: ../libVelkTunnel.so from its directory.
std::string defaultPluginPath();
// The bundled Jericho lab, copied beside velk-show: examples/jericho-lab.json.
std::string defaultStatePath();

}  // namespace velkshow
