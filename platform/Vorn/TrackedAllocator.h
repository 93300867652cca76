#pragma once
// An allocator for the lists of value types: what it allocates and frees is
// counted by the allocation accounting under the tracker of Tag, the list's
// element tag.

#include <cstddef>
#include <memory>
#include <typeinfo>

#include "Vorn/AllocTrack.h"

namespace Vorn {

template <class T, class Tag = T>
class TrackedAllocator {
public:
   using value_type = T;
   template <class U>
   struct rebind {
      using other = TrackedAllocator<U, Tag>;
   };

   TrackedAllocator() noexcept = default;
   template <class U>
   TrackedAllocator(const TrackedAllocator<U, Tag>&) noexcept {}

   T* allocate(std::size_t n) {
      T* p = std::allocator<T>().allocate(n);
      tracker().trackAllocation(n * sizeof(T));
      return p;
   }
   void deallocate(T* p, std::size_t n) noexcept {
      std::allocator<T>().deallocate(p, n);
      tracker().trackDeallocation();
   }

   static AllocTrackTypeInfo& tracker() {
      static AllocTrackTypeInfo& t = AllocTrackTypeInfo::forType(typeid(Tag));
      return t;
   }

   template <class U>
   friend bool operator==(const TrackedAllocator&, const TrackedAllocator<U, Tag>&) noexcept {
      return true;
   }
};

}  // namespace Vorn
