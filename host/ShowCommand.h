#pragma once
// One show command: the plug-in's operation with its arguments, on the state
// of a state file, against a chunk velk-show publishes or one it attaches to.

#include <optional>
#include <string>
#include <vector>

namespace velkshow {

struct ShowOptions {
   std::string plugin;
   std::optional<std::string> stateFile;  // none: the bundled example
   std::optional<std::string> chunk;      // none: publish the state's shadows under a unique name
   std::string format = "text";
   bool list = false;
   std::string operation;
   std::vector<std::string> args;
};

// Exit codes: 0 done, 1 the command failed, 2 a bad command line or state file.
int runShow(const ShowOptions& options);
int runPublish(const std::string& stateFile, const std::string& name);
int runUnpublish(const std::string& name);

}  // namespace velkshow
