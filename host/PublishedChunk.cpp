#include "PublishedChunk.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "Gantry/ShmPublisher.h"
#include "Plugin.h"

namespace velkshow {

namespace {

// The one published name, for the signal handler: a fixed buffer, set before
// the handlers go in and cleared after they come out.
char signalName[256];
struct sigaction previousInt;
struct sigaction previousTerm;

extern "C" void removeAndDie(int sig) {
   if (signalName[0]) shm_unlink(signalName);
   // Die of the signal as the user asked, with the default action.
   signal(sig, SIG_DFL);
   raise(sig);
}

}  // namespace

std::string uniqueChunkName() {
   std::random_device random;
   char name[64];
   std::snprintf(name, sizeof name, "velk-show-%ld-%08x", static_cast<long>(getpid()),
                 static_cast<unsigned>(random()));
   return name;
}

PublishedChunk::PublishedChunk(std::string name, std::span<const std::byte> bytes)
    : name_(std::move(name)) {
   if (name_.size() + 2 > sizeof signalName) throw HostError("chunk name too long: " + name_);
   signalName[0] = '/';
   std::memcpy(signalName + 1, name_.c_str(), name_.size() + 1);
   struct sigaction sa {};
   sa.sa_handler = removeAndDie;
   sigemptyset(&sa.sa_mask);
   sigaction(SIGINT, &sa, &previousInt);
   sigaction(SIGTERM, &sa, &previousTerm);
   if (!Gantry::shmPublish(name_, bytes)) {
      sigaction(SIGINT, &previousInt, nullptr);
      sigaction(SIGTERM, &previousTerm, nullptr);
      signalName[0] = '\0';
      throw HostError("cannot publish the shadow chunk \"" + name_ +
                      "\" (it exists already, or shared memory is not available)");
   }
}

PublishedChunk::~PublishedChunk() {
   Gantry::shmUnlink(name_);
   sigaction(SIGINT, &previousInt, nullptr);
   sigaction(SIGTERM, &previousTerm, nullptr);
   signalName[0] = '\0';
}

}  // namespace velkshow
