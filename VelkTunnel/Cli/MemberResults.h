#pragma once
// How a reflected read or call puts its result in the caller's slot: one
// trait, Result<R>, names the result's kind and type, says what a slot of it
// is (for generic callers) and places the value.
//
//   void                  nothing is written
//   bool                  one byte, 0 or 1
//   Pindle::String        moved into the slot, which owns it afterwards
//   a value type          copied into the slot when trivially copyable (key
//                         objects); otherwise move-assigned, so that its strings,
//                         vectors and collections are moved and the rest copied
//   Pindle::Ptr<T>        the raw object pointer, its reference passing to the caller
//   Encoded<Pindle::Ptr<T>>  the same reference through the runtime's encoder

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "VelkTunnel/Cli/MemberArgs.h"

namespace Hardware::VelkTunnel::Handlers {

// Marks a handle result that goes through Pindle::Inspect::opResEncRelNode.
template <class H>
struct Encoded;

template <class R>
struct Result {
   static constexpr Pindle::ResultKind kind = Pindle::ResultKind::value;
   static constexpr const char* type = TypeName<R>::value;
   static constexpr Pindle::ValueOps slot() { return valueOps<R>(); }
   template <class V>
   static std::uint8_t put(void* at, V&& v) {
      if constexpr (std::is_trivially_copyable_v<R>) {
         const R copy = std::forward<V>(v);
         std::memcpy(at, &copy, sizeof copy);
      } else {
         *static_cast<R*>(at) = std::forward<V>(v);
      }
      return Pindle::Res::done;
   }
};

template <>
struct Result<void> {
   static constexpr Pindle::ResultKind kind = Pindle::ResultKind::none;
   static constexpr const char* type = "void";
   static constexpr Pindle::ValueOps slot() { return {}; }
};

template <>
struct Result<bool> {
   static constexpr Pindle::ResultKind kind = Pindle::ResultKind::boolean;
   static constexpr const char* type = "bool";
   static constexpr Pindle::ValueOps slot() { return valueOps<std::uint8_t>(); }
   static std::uint8_t put(void* at, bool v) {
      const std::uint8_t b = v ? 1 : 0;
      std::memcpy(at, &b, 1);
      return Pindle::Res::done;
   }
};

template <>
struct Result<Pindle::String> {
   static constexpr Pindle::ResultKind kind = Pindle::ResultKind::text;
   static constexpr const char* type = "Pindle::String";
   static constexpr Pindle::ValueOps slot() { return valueOps<Pindle::String>(); }
   template <class V>
   static std::uint8_t put(void* at, V&& v) {
      *static_cast<Pindle::String*>(at) = std::forward<V>(v);
      return Pindle::Res::done;
   }
};

template <class T>
struct Result<Pindle::Ptr<T>> {
   static constexpr Pindle::ResultKind kind = Pindle::ResultKind::handle;
   static constexpr const char* type = TypeName<std::remove_const_t<T>>::value;
   // A null pointer; destroying the slot drops the reference it received.
   static constexpr Pindle::ValueOps slot() {
      return {sizeof(void*), alignof(void*),
              [](void* at) {
                 void* none = nullptr;
                 std::memcpy(at, &none, sizeof none);
              },
              [](void* at) {
                 void* raw;
                 std::memcpy(&raw, at, sizeof raw);
                 Pindle::Ptr<T>::adopt(static_cast<T*>(raw));
              }};
   }
   static std::uint8_t put(void* at, Pindle::Ptr<T> h) {
      void* raw = const_cast<void*>(static_cast<const void*>(h.release()));
      std::memcpy(at, &raw, sizeof raw);
      return Pindle::Res::done;
   }
};

template <class T>
struct Result<Encoded<Pindle::Ptr<T>>> {
   static constexpr Pindle::ResultKind kind = Pindle::ResultKind::encodedHandle;
   static constexpr const char* type = Result<Pindle::Ptr<T>>::type;
   static constexpr Pindle::ValueOps slot() {
      return {sizeof(Pindle::Node*), alignof(Pindle::Node*),
              [](void* at) { ::new (at) Pindle::Node*(nullptr); },
              [](void* at) { Pindle::Inspect::opResDecRelNode(at); }};
   }
   static std::uint8_t put(void* at, const Pindle::Ptr<T>& h) {
      return Pindle::Inspect::opResEncRelNode(at, h.ptr());
   }
};

// The result form of a function returning R, encoded or not.
template <class R, bool Encode>
using ResultOf =
    Result<std::conditional_t<Encode, Encoded<std::remove_cvref_t<R>>, std::remove_cvref_t<R>>>;

}  // namespace Hardware::VelkTunnel::Handlers
