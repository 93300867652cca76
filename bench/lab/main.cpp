// velk-lab: publishes a lab's shadow chunk as the tunnel agent would and
// writes its objects as a state file, so that a script can run
// `velk-show --chunk N --state F ...` against a full-scale switch.
//   velk-lab publish --name N --size full|small [--state F]
//   velk-lab unpublish --name N
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <string>

#include "Gantry/ShmPublisher.h"
#include "Lab.h"

namespace {

int usage() {
   std::fprintf(stderr,
                "usage: velk-lab publish --name N --size full|small [--state F]\n"
                "       velk-lab unpublish --name N\n");
   return 2;
}

int publish(const std::map<std::string, std::string>& options) {
   const auto name = options.find("--name");
   const auto size = options.find("--size");
   if (name == options.end() || size == options.end()) return usage();
   const velklab::Lab lab = velklab::makeLab(velklab::labNamed(size->second));
   if (const auto state = options.find("--state"); state != options.end()) {
      std::ofstream out(state->second);
      velklab::writeStateFile(lab, out);
      if (!out.flush()) {
         std::fprintf(stderr, "velk-lab: cannot write %s\n", state->second.c_str());
         return 1;
      }
   }
   if (!Gantry::shmPublish(name->second, lab.chunk)) {
      std::fprintf(stderr, "velk-lab: cannot publish \"%s\" (it exists, or the name is invalid)\n",
                   name->second.c_str());
      return 1;
   }
   std::printf("published the %s lab as %s (%zu bytes)\n", size->second.c_str(),
               name->second.c_str(), lab.chunk.size());
   return 0;
}

int unpublish(const std::map<std::string, std::string>& options) {
   const auto name = options.find("--name");
   if (name == options.end()) return usage();
   if (!Gantry::shmUnlink(name->second)) {
      std::fprintf(stderr, "velk-lab: no chunk \"%s\"\n", name->second.c_str());
      return 1;
   }
   return 0;
}

}  // namespace

int main(int argc, char** argv) {
   if (argc < 2 || (argc - 2) % 2 != 0) return usage();
   const std::string command = argv[1];
   std::map<std::string, std::string> options;
   for (int i = 2; i < argc; i += 2) {
      const std::string key = argv[i];
      if (key != "--name" && key != "--size" && key != "--state") return usage();
      options[key] = argv[i + 1];
   }
   try {
      if (command == "publish") return publish(options);
      if (command == "unpublish") return unpublish(options);
   } catch (const std::exception& e) {
      std::fprintf(stderr, "velk-lab: %s\n", e.what());
      return 1;
   }
   return usage();
}
