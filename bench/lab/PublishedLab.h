#pragma once
// A lab whose chunk is published as a POSIX shared-memory object for as long
// as this object lives.

#include <string>

#include "Lab.h"

namespace velklab {

// "velk-lab-<lab>-<pid>-<count>": unique among the processes and within one.
std::string uniqueChunkName(const std::string& labName);

class PublishedLab {
public:
   // Throws std::runtime_error when the chunk cannot be published.
   explicit PublishedLab(const LabSpec& spec);
   ~PublishedLab();
   PublishedLab(const PublishedLab&) = delete;
   PublishedLab& operator=(const PublishedLab&) = delete;

   const Lab& lab() const noexcept { return lab_; }
   // The chunk's name, which is also the name of an entity attaching to it.
   const std::string& name() const noexcept { return name_; }

private:
   Lab lab_;
   std::string name_;
};

}  // namespace velklab
