#pragma once
// Counted runtime objects. A node is born holding one reference, which its
// creator hands on; the node is destroyed when the last reference is dropped.

#include <atomic>
#include <cstdint>

namespace Vorn {
class AllocTrackTypeInfo;
}

namespace Pindle {

struct TypeDescriptor;

// While set, use-count changes are atomic; the command line runs single-threaded
// and leaves it clear.
bool threadSafe() noexcept;
void threadSafeIs(bool on) noexcept;

namespace detail {
// The flag behind threadSafe(), read inline by every use-count change.
extern std::atomic<bool> threadSafeFlag;
}  // namespace detail

class Node {
public:
   Node() noexcept = default;
   // Copying a node's state never copies its references.
   Node(const Node&) noexcept {}
   Node& operator=(const Node&) noexcept { return *this; }
   virtual ~Node() = default;

   virtual void lastUserGone() const;
   virtual const TypeDescriptor* typeData() const noexcept { return nullptr; }

   std::uint32_t useCount() const noexcept;
   void ref() const noexcept {
      if (detail::threadSafeFlag.load(std::memory_order_relaxed)) {
         std::atomic_ref<std::uint32_t>(count_).fetch_add(1, std::memory_order_relaxed);
      } else {
         ++count_;
      }
   }
   void unref() const noexcept {
      std::uint32_t left;
      if (detail::threadSafeFlag.load(std::memory_order_relaxed)) {
         left = std::atomic_ref<std::uint32_t>(count_).fetch_sub(1, std::memory_order_acq_rel) - 1;
      } else {
         left = --count_;
      }
      if (left == 0) lastUserGone();
   }

   void nodeFlagSet(std::uint32_t flag, bool on) noexcept;
   bool nodeFlag(std::uint32_t flag) const noexcept { return (flags_ & flag) == flag; }

   // Set by Pindle::make so that destruction is recorded with the type's
   // tracker, found once per type rather than at every destruction.
   void allocationTrackerIs(Vorn::AllocTrackTypeInfo* tracker) noexcept { tracker_ = tracker; }

private:
   mutable std::uint32_t count_ = 1;
   std::uint32_t flags_ = 0;
   Vorn::AllocTrackTypeInfo* tracker_ = nullptr;
};

}  // namespace Pindle
