/*
 * Builds a lab, publishes its chunk under a process-unique name and unlinks it on destruction.
 */
#include "PublishedLab.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include "Gantry/ShmPublisher.h"

namespace velklab {

std::string uniqueChunkName(const std::string& labName) {
   static std::atomic<unsigned> count{0};
   return "velk-lab-" + labName + "-" + std::to_string(getpid()) + "-" + std::to_string(count++);
}

// If publishing fails, the exception leaves the constructor and the destructor does not run, so a
// name this object did not publish is not unlinked.
PublishedLab::PublishedLab(const LabSpec& spec)
    : lab_(makeLab(spec)), name_(uniqueChunkName(spec.name)) {
   if (!Gantry::shmPublish(name_, lab_.chunk))
      throw std::runtime_error("cannot publish the lab's chunk /" + name_);
   // The published object holds the bytes now.
   lab_.chunk = {};
}

PublishedLab::~PublishedLab() {
   Gantry::shmUnlink(name_);
}

}  // namespace velklab
