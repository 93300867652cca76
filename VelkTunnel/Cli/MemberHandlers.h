#pragma once
// The reflected member handlers and the records built from declarations: a
// member function's record is one line, its parameter records and result form
// taken from the signature,
//
//   VELK_METHOD(238, showTpid, "outputFormat"),
//
// with one name per parameter (checked against the arity at compile time).
// A header whose constant text the dispatcher places itself, without calling
// the member, is VELK_HEADER(136, vniToVsiHeader, vniToVsiHeaderText).

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "VelkTunnel/Cli/CliHelper.h"
#include "VelkTunnel/Cli/MemberArgs.h"
#include "VelkTunnel/Cli/MemberResults.h"

namespace Hardware::VelkTunnel::Handlers {

// A member function pointer taken apart; Class is const for a const member.
template <class F>
struct MemberFn;
template <class R, class C, class... A>
struct MemberFn<R (C::*)(A...)> {
   using Class = C;
   using Return = R;
   using Args = std::tuple<std::remove_cvref_t<A>...>;
};
template <class R, class C, class... A>
struct MemberFn<R (C::*)(A...) noexcept> : MemberFn<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct MemberFn<R (C::*)(A...) const> : MemberFn<R (C::*)(A...)> {
   using Class = const C;
};
template <class R, class C, class... A>
struct MemberFn<R (C::*)(A...) const noexcept> : MemberFn<R (C::*)(A...) const> {};

template <auto F>
using ArgsOf = typename MemberFn<decltype(F)>::Args;
template <auto F>
inline constexpr std::size_t arityOf = std::tuple_size_v<ArgsOf<F>>;

// Calls F on the call's object with its arguments taken from the argument
// array. Handles made for the call are temporaries: an exception releases them.
template <auto F>
decltype(auto) invoke(const Pindle::MemberCall& c, void* args) {
   using Fn = MemberFn<decltype(F)>;
   auto& self = static_cast<typename Fn::Class&>(c.object);
   [[maybe_unused]] void** a = static_cast<void**>(args);
   return [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
      return (self.*F)(Arg<std::tuple_element_t<I, typename Fn::Args>>::from(a[I])...);
   }
   (std::make_index_sequence<arityOf<F>>{});
}

// Runs F and places its result by its form; nothing reaches the slot when F throws.
template <auto F, bool Encode = false>
std::uint8_t call(const Pindle::MemberCall& c) {
   using R = typename MemberFn<decltype(F)>::Return;
   if constexpr (std::is_void_v<R>) {
      invoke<F>(c, c.args);
      return Pindle::Res::done;
   } else {
      return ResultOf<R, Encode>::put(c.result, invoke<F>(c, c.args));
   }
}

// One parameter name per template argument, kept as static text.
template <std::size_t N>
struct FixedString {
   char chars[N] = {};
   constexpr FixedString() = default;
   constexpr FixedString(const char (&s)[N]) {
      for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
   }
};

template <FixedString... N>
struct Names {
   static constexpr std::size_t count = sizeof...(N);
   static constexpr std::array<const char*, count> list{N.chars...};
};

template <auto F, class N>
struct MethodParams {
   static_assert(N::count == arityOf<F>, "a member record names each parameter once");
   static constexpr auto records = [] {
      if constexpr (N::count != arityOf<F>) {
         return std::array<Pindle::ParamRecord, 0>{};
      } else {
         return [&]<std::size_t... I>(std::index_sequence<I...>) {
            static_assert(((Arg<std::tuple_element_t<I, ArgsOf<F>>>::type != nullptr) && ...),
                          "a parameter type without VELK_TYPE_NAME");
            return std::array<Pindle::ParamRecord, N::count>{
                param<std::tuple_element_t<I, ArgsOf<F>>>(N::list[I])...};
         }
         (std::make_index_sequence<N::count>{});
      }
   }();
};

template <auto F, class N, bool Encode = false>
constexpr Pindle::MemberRecord method(std::uint16_t fieldId, const char* name) {
   using R = ResultOf<typename MemberFn<decltype(F)>::Return, Encode>;
   static_assert(R::type != nullptr, "a result type without VELK_TYPE_NAME");
   return {fieldId,
           name,
           Pindle::MemberKind::memberFunction,
           MethodParams<F, N>::records,
           R::kind,
           R::type,
           &call<F, Encode>,
           R::slot()};
}

template <const char* Text>
std::uint8_t constantText(const Pindle::MemberCall& c) {
   *static_cast<Pindle::String*>(c.result) = Text;
   return Pindle::Res::done;
}

// A header operation answered with its constant text; F is the member that
// returns the same text, named so that the record cannot outlive it.
template <auto F, const char* Text>
constexpr Pindle::MemberRecord header(std::uint16_t fieldId, const char* name) {
   static_assert(arityOf<F> == 0 &&
                 std::is_same_v<typename MemberFn<decltype(F)>::Return, Pindle::String>);
   using R = Result<Pindle::String>;
   return {fieldId,
           name,
           Pindle::MemberKind::memberFunction,
           {},
           R::kind,
           R::type,
           &constantText<Text>,
           R::slot()};
}

// A read-only attribute read through its reader; typeName where the result
// type has no declared name.
template <auto Reader, bool Encode = false>
constexpr Pindle::MemberRecord attribute(
    std::uint16_t fieldId, const char* name, Pindle::MemberKind kind,
    const char* typeName = ResultOf<typename MemberFn<decltype(Reader)>::Return, Encode>::type) {
   using R = ResultOf<typename MemberFn<decltype(Reader)>::Return, Encode>;
   return {fieldId, name, kind, {}, R::kind, typeName, &call<Reader, Encode>, R::slot()};
}

// An instantiating attribute: read, the setter, the deleter.
template <auto Reader, auto Setter, auto Deleter, bool Encode>
std::uint8_t instantiatingAttribute(const Pindle::MemberCall& c) {
   using R = ResultOf<typename MemberFn<decltype(Reader)>::Return, Encode>;
   switch (c.op) {
      case Pindle::Op::read:
         return R::put(c.result, invoke<Reader>(c, nullptr));
      case Pindle::Op::set:
         return R::put(c.result, invoke<Setter>(c, c.args));
      case Pindle::Op::del:
         return R::put(c.result, invoke<Deleter>(c, nullptr));
   }
   return Pindle::Res::notAllowed;
}

// An assigned attribute: read, or take the object whose raw pointer args is.
template <auto Reader, auto Assign, bool Encode>
std::uint8_t assignedAttribute(const Pindle::MemberCall& c) {
   if (c.op == Pindle::Op::set) {
      void* object[] = {c.args};
      invoke<Assign>(c, object);
      return Pindle::Res::done;
   }
   return call<Reader, Encode>(c);
}

std::uint8_t glemTable(const Pindle::MemberCall& c);
std::uint8_t allIsemEntriesFromShadow(const Pindle::MemberCall& c);
std::uint8_t alreadyDisplayedLocalPatches(const Pindle::MemberCall& c);

}  // namespace Hardware::VelkTunnel::Handlers

// A member function of Class, or of the command entity.
#define VELK_MEMBER_OF(Class, fieldId, fn, ...)                                                    \
   ::Hardware::VelkTunnel::Handlers::method<&Class::fn,                                            \
                                            ::Hardware::VelkTunnel::Handlers::Names<__VA_ARGS__>>( \
       fieldId, #fn)
#define VELK_METHOD(fieldId, fn, ...) \
   VELK_MEMBER_OF(::Hardware::VelkTunnel::CliHelper, fieldId, fn __VA_OPT__(, ) __VA_ARGS__)
// As VELK_METHOD, the handle result through the runtime's encoder.
#define VELK_METHOD_ENCODED(fieldId, fn, ...)                                                     \
   ::Hardware::VelkTunnel::Handlers::method<&::Hardware::VelkTunnel::CliHelper::fn,               \
                                            ::Hardware::VelkTunnel::Handlers::Names<__VA_ARGS__>, \
                                            true>(fieldId, #fn)
#define VELK_HEADER_OF(Class, fieldId, fn, text) \
   ::Hardware::VelkTunnel::Handlers::header<&Class::fn, text>(fieldId, #fn)
#define VELK_HEADER(fieldId, fn, text) \
   VELK_HEADER_OF(::Hardware::VelkTunnel::CliHelper, fieldId, fn, text)
