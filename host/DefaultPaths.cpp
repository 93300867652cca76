#include "DefaultPaths.h"

#include <filesystem>
#include <system_error>

namespace velkshow {

namespace {

// Without /proc the path stays relative, to the working directory.
std::string besideExecutable(const std::filesystem::path& relative) {
   std::error_code ec;
   const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
   if (ec) return relative.string();
   return (self.parent_path() / relative).lexically_normal().string();
}

}  // namespace

std::string defaultPluginPath() {
   return besideExecutable("../libVelkTunnel.so");
}

std::string defaultStatePath() {
   return besideExecutable("examples/jericho-lab.json");
}

}  // namespace velkshow
