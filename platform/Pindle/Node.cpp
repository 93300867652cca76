#include "Pindle/Node.h"

#include <atomic>
#include <typeindex>

#include "Vorn/AllocTrack.h"

namespace Pindle {

namespace {
std::atomic<bool> threadSafeFlag{false};
}

bool threadSafe() noexcept {
   return threadSafeFlag.load(std::memory_order_relaxed);
}
void threadSafeIs(bool on) noexcept {
   threadSafeFlag.store(on, std::memory_order_relaxed);
}

std::uint32_t Node::useCount() const noexcept {
   if (threadSafe()) return std::atomic_ref<std::uint32_t>(count_).load(std::memory_order_acquire);
   return count_;
}

void Node::ref() const noexcept {
   if (threadSafe()) {
      std::atomic_ref<std::uint32_t>(count_).fetch_add(1, std::memory_order_relaxed);
   } else {
      ++count_;
   }
}

void Node::unref() const noexcept {
   std::uint32_t left;
   if (threadSafe()) {
      left = std::atomic_ref<std::uint32_t>(count_).fetch_sub(1, std::memory_order_acq_rel) - 1;
   } else {
      left = --count_;
   }
   if (left == 0) lastUserGone();
}

void Node::lastUserGone() const {
   if (tracked_) Vorn::AllocTrackTypeInfo::forType(typeid(*this)).trackDeallocation();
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
