#pragma once
// A shadow chunk velk-show publishes for the length of one command: a unique
// POSIX shared-memory name, removed at exit, on error and on SIGINT or SIGTERM.

#include <cstddef>
#include <span>
#include <string>

namespace velkshow {

// "velk-show-<pid>-<random>".
std::string uniqueChunkName();

class PublishedChunk {
public:
   // Throws HostError when the chunk cannot be published.
   PublishedChunk(std::string name, std::span<const std::byte> bytes);
   ~PublishedChunk();
   PublishedChunk(const PublishedChunk&) = delete;
   PublishedChunk& operator=(const PublishedChunk&) = delete;

   const std::string& name() const noexcept { return name_; }

private:
   std::string name_;
};

}  // namespace velkshow
