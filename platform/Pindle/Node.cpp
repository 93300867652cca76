/*
 * Holds the process-wide switch between plain and atomic use counts, and the destruction step
 * unref reaches at zero.
 */
#include "Pindle/Node.h"

#include <atomic>
#include <typeindex>

#include "Vorn/AllocTrack.h"

namespace Pindle {

namespace detail {
std::atomic<bool> threadSafeFlag{false};
}  // namespace detail

using detail::threadSafeFlag;

bool threadSafe() noexcept {
   return threadSafeFlag.load(std::memory_order_relaxed);
}
// Switch only while no other thread touches a count: relaxed order synchronizes nothing, and plain
// updates mixed with atomic ones can lose references.
void threadSafeIs(bool on) noexcept {
   threadSafeFlag.store(on, std::memory_order_relaxed);
}

std::uint32_t Node::useCount() const noexcept {
   if (threadSafe()) return std::atomic_ref<std::uint32_t>(count_).load(std::memory_order_acquire);
   return count_;
}

void Node::lastUserGone() const {
   if (tracker_) tracker_->trackDeallocation();
   delete this;
}

void Node::nodeFlagSet(std::uint32_t flag, bool on) noexcept {
   if (on) {
      flags_ |= flag;
   } else {
      flags_ &= ~flag;
   }
}

}  // namespace Pindle
