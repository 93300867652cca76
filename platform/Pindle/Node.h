#pragma once
// Counted runtime objects. A node is born holding one reference, which its
// creator hands on; the node is destroyed when the last reference is dropped.

#include <cstdint>

namespace Pindle {

struct TypeDescriptor;

// While set, use-count changes are atomic; the command line runs single-threaded
// and leaves it clear.
bool threadSafe() noexcept;
void threadSafeIs(bool on) noexcept;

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
   void ref() const noexcept;
   void unref() const noexcept;

   void nodeFlagSet(std::uint32_t flag, bool on) noexcept;
   bool nodeFlag(std::uint32_t flag) const noexcept { return (flags_ & flag) == flag; }

   // Set by Pindle::make so that destruction is recorded with the type's tracker.
   void allocationTrackedIs(bool on) noexcept { tracked_ = on; }

private:
   mutable std::uint32_t count_ = 1;
   std::uint32_t flags_ = 0;
   bool tracked_ = false;
};

}  // namespace Pindle
