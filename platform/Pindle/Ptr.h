#pragma once
// Counted handle to a Pindle::Node. Null is allowed everywhere.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "Pindle/Node.h"
#include "Vorn/AllocTrack.h"

namespace Pindle {

template <class T>
class Ptr {
public:
   using element_type = T;

   Ptr() noexcept = default;
   Ptr(std::nullptr_t) noexcept {}
   // Takes one more reference on p.
   explicit Ptr(T* p) noexcept : p_(p) {
      if (p_) p_->ref();
   }
   Ptr(const Ptr& o) noexcept : Ptr(o.p_) {}
   Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
   template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
   Ptr(const Ptr<U>& o) noexcept : Ptr(o.ptr()) {}
   template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
   Ptr(Ptr<U>&& o) noexcept : p_(o.release()) {}
   ~Ptr() {
      if (p_) p_->unref();
   }

   Ptr& operator=(Ptr o) noexcept {
      std::swap(p_, o.p_);
      return *this;
   }

   // Takes over the reference that p already carries (a new node's first one).
   static Ptr adopt(T* p) noexcept {
      Ptr r;
      r.p_ = p;
      return r;
   }
   // Hands the reference over to the caller.
   T* release() noexcept { return std::exchange(p_, nullptr); }

   T* ptr() const noexcept { return p_; }
   T* get() const noexcept { return p_; }
   T* operator->() const noexcept { return p_; }
   T& operator*() const noexcept { return *p_; }
   explicit operator bool() const noexcept { return p_ != nullptr; }

   template <class U>
   bool operator==(const Ptr<U>& o) const noexcept {
      return p_ == o.ptr();
   }
   bool operator==(std::nullptr_t) const noexcept { return p_ == nullptr; }

private:
   T* p_ = nullptr;
};

// Creates a node with per-type allocation accounting; the handle holds its first reference.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
   // make<T> makes objects of type T exactly: T's tracker is the one its
   // objects are destroyed with.
   static Vorn::AllocTrackTypeInfo& tracker = Vorn::AllocTrackTypeInfo::forType(typeid(T));
   tracker.trackAllocation(sizeof(T));
   T* p;
   try {
      p = new T(std::forward<Args>(args)...);
   } catch (...) {
      tracker.trackDeallocation();
      throw;
   }
   p->allocationTrackerIs(&tracker);
   return Ptr<T>::adopt(p);
}

template <class T, class U>
Ptr<T> dynamicCast(const Ptr<U>& p) noexcept {
   return Ptr<T>(dynamic_cast<T*>(p.ptr()));
}

// Declares the handle names used throughout: X::Ptr and X::PtrConst.
#define PINDLE_HANDLES(Type)        \
public:                             \
   using Ptr = ::Pindle::Ptr<Type>; \
   using PtrConst = ::Pindle::Ptr<const Type>;

}  // namespace Pindle
