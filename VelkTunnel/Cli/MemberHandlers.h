#pragma once
// Building blocks of the reflected member handlers: how arguments are taken
// from the host's untyped pointers and how results are put in its slot.

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "VelkTunnel/Cli/CliHelper.h"

namespace Hardware::VelkTunnel::Handlers {

inline CliHelper& self(const Pindle::MemberCall& c) {
   return static_cast<CliHelper&>(c.object);
}

// One argument from its untyped pointer, by the parameter's C++ type.
template <class T>
struct Arg;

// ref: the value in place.
template <>
struct Arg<Pindle::String> {
   static const Pindle::String& from(void* p) { return *static_cast<const Pindle::String*>(p); }
};

// obj: a counted handle for the duration of the call.
template <class T>
struct Arg<Pindle::Ptr<T>> {
   static Pindle::Ptr<T> from(void* p) { return Pindle::Ptr<T>(static_cast<T*>(p)); }
};

// val: read at its own width, whatever the pointer's alignment.
template <>
struct Arg<std::uint32_t> {
   static std::uint32_t from(void* p) {
      std::uint32_t v;
      std::memcpy(&v, p, sizeof v);
      return v;
   }
};

template <>
struct Arg<std::uint16_t> {
   static std::uint16_t from(void* p) {
      std::uint16_t v;
      std::memcpy(&v, p, sizeof v);
      return v;
   }
};

// byte: any byte value; non-zero is true. Never loaded as a C++ bool.
template <>
struct Arg<bool> {
   static bool from(void* p) {
      std::uint8_t b;
      std::memcpy(&b, p, 1);
      return b != 0;
   }
};

// byte: an 8-bit enum (an output format, a command variant) with any value.
template <class E>
requires(std::is_enum_v<E> && sizeof(E) == 1) struct Arg<E> {
   static E from(void* p) {
      std::uint8_t b;
      std::memcpy(&b, p, 1);
      return static_cast<E>(b);
   }
};

// val: the output descriptor of reflective construction.
template <>
struct Arg<int> {
   static int from(void* p) {
      int v;
      std::memcpy(&v, p, sizeof v);
      return v;
   }
};

// ref: a value type passed by reference, read in place.
template <>
struct Arg<LabelSharing::InLifParser> {
   static const LabelSharing::InLifParser& from(void* p) {
      return *static_cast<const LabelSharing::InLifParser*>(p);
   }
};

// Calls a member function with its arguments taken from the argument array.
template <class R, class... A>
R callWithArgs(CliHelper& s, R (CliHelper::*f)(A...), void* args) {
   [[maybe_unused]] void** a = static_cast<void**>(args);
   return [&]<std::size_t... I>(std::index_sequence<I...>)->R {
      return (s.*f)(Arg<std::remove_cvref_t<A>>::from(a[I])...);
   }
   (std::index_sequence_for<A...>{});
}

template <class T>
void store(void* slot, const T& v) {
   std::memcpy(slot, &v, sizeof v);
}

// The raw object pointer, its reference passing to the caller.
template <class T>
std::uint8_t putRaw(void* slot, Pindle::Ptr<T> h) {
   void* raw = const_cast<void*>(static_cast<const void*>(h.release()));
   store(slot, raw);
   return Pindle::Res::done;
}

template <class T>
std::uint8_t putEncoded(void* slot, const Pindle::Ptr<T>& h) {
   return Pindle::Inspect::opResEncRelNode(slot, h.ptr());
}

template <bool Encoded, class T>
std::uint8_t putHandle(void* slot, Pindle::Ptr<T> h) {
   if constexpr (Encoded) {
      return putEncoded(slot, h);
   } else {
      return putRaw(slot, std::move(h));
   }
}

// A handle construction attribute (raw pointer) or, with Encoded, through the encoder.
template <auto Reader, bool Encoded = false>
std::uint8_t handleAttribute(const Pindle::MemberCall& c) {
   return putHandle<Encoded>(c.result, (self(c).*Reader)());
}

// An instantiating attribute: read, the setter, the deleter.
template <auto Reader, auto Setter, auto Deleter, bool Encoded>
std::uint8_t instantiatingAttribute(const Pindle::MemberCall& c) {
   CliHelper& s = self(c);
   switch (c.op) {
      case Pindle::Op::read:
         return putHandle<Encoded>(c.result, (s.*Reader)());
      case Pindle::Op::set:
         return putHandle<Encoded>(c.result, callWithArgs(s, Setter, c.args));
      case Pindle::Op::del:
         return putHandle<Encoded>(c.result, (s.*Deleter)());
   }
   return Pindle::Res::notAllowed;
}

template <class F>
struct AssignedArg;
template <class A>
struct AssignedArg<void (CliHelper::*)(const Pindle::Ptr<A>&)> {
   using Object = A;
};

// An assigned attribute: read, or take the object whose raw pointer args is.
template <auto Reader, auto Assign, bool Encoded>
std::uint8_t assignedAttribute(const Pindle::MemberCall& c) {
   CliHelper& s = self(c);
   if (c.op == Pindle::Op::set) {
      using Object = typename AssignedArg<decltype(Assign)>::Object;
      (s.*Assign)(Pindle::Ptr<Object>(static_cast<Object*>(c.args)));
      return Pindle::Res::done;
   }
   return putHandle<Encoded>(c.result, (s.*Reader)());
}

// A member function called with its arguments from the argument array; a bool
// result goes in the slot as one byte, no result writes nothing.
template <auto F>
std::uint8_t call(const Pindle::MemberCall& c) {
   using R = decltype(callWithArgs(self(c), F, c.args));
   if constexpr (std::is_void_v<R>) {
      callWithArgs(self(c), F, c.args);
   } else {
      static_assert(std::is_same_v<R, bool>, "a result kind without a slot form");
      const std::uint8_t b = callWithArgs(self(c), F, c.args) ? 1 : 0;
      store(c.result, b);
   }
   return Pindle::Res::done;
}

std::uint8_t name(const Pindle::MemberCall& c);
std::uint8_t outputFileDescriptor(const Pindle::MemberCall& c);
std::uint8_t inLifParser(const Pindle::MemberCall& c);
std::uint8_t oldestFap(const Pindle::MemberCall& c);
std::uint8_t glemTable(const Pindle::MemberCall& c);
std::uint8_t allIsemEntriesFromShadow(const Pindle::MemberCall& c);
std::uint8_t alreadyDisplayedLocalPatches(const Pindle::MemberCall& c);

}  // namespace Hardware::VelkTunnel::Handlers
