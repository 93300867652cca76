#pragma once
// Member records of the module's value types and the dispatcher that runs
// them. A value type is no runtime object: the caller points to a value and
// names its type (Pindle::Inspect::valueOperation). Its attributes are read
// only, its functions are const or static, and the records come from the
// declarations as the entity's do:
//
//   VELK_VALUE_ATTRIBUTE(2, InLifField, width),
//   VELK_VALUE_METHOD(5, InLifField, parse, "payload", "inLifDataInfo"),
//   VELK_VALUE_METHOD(12, InLifParser, inLifParser),   // static: no value read
//
// Each type numbers its members from 2 in declaration order.

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Pindle/Inspect.h"
#include "VelkTunnel/Cli/MemberArgs.h"
#include "VelkTunnel/Cli/MemberHandlers.h"
#include "VelkTunnel/Cli/MemberResults.h"

namespace Hardware::VelkTunnel::Handlers {

// A static member taken apart as a member function is; no class to call it on.
template <class R, class... A>
struct MemberFn<R (*)(A...)> {
   using Class = void;
   using Return = R;
   using Args = std::tuple<std::remove_cvref_t<A>...>;
};
template <class R, class... A>
struct MemberFn<R (*)(A...) noexcept> : MemberFn<R (*)(A...)> {};

template <class M>
struct DataMember;
template <class T, class C>
struct DataMember<T C::*> {
   using Class = C;
   using Type = T;
};

// Calls F on the call's value (a static F on none) with its arguments taken
// from the argument array.
template <auto F>
decltype(auto) invokeOnValue(const Pindle::ValueCall& c) {
   using Fn = MemberFn<decltype(F)>;
   static_assert(std::is_void_v<typename Fn::Class> || std::is_const_v<typename Fn::Class>,
                 "a value is read, never changed");
   [[maybe_unused]] void** a = static_cast<void**>(c.args);
   return [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
      if constexpr (std::is_void_v<typename Fn::Class>) {
         return F(Arg<std::tuple_element_t<I, typename Fn::Args>>::from(a[I])...);
      } else {
         const auto& self = *static_cast<typename Fn::Class*>(c.value);
         return (self.*F)(Arg<std::tuple_element_t<I, typename Fn::Args>>::from(a[I])...);
      }
   }
   (std::make_index_sequence<arityOf<F>>{});
}

template <auto F>
std::uint8_t valueCall(const Pindle::ValueCall& c) {
   using R = typename MemberFn<decltype(F)>::Return;
   if constexpr (std::is_void_v<R>) {
      invokeOnValue<F>(c);
      return Pindle::Res::done;
   } else {
      return ResultOf<R, false>::put(c.result, invokeOnValue<F>(c));
   }
}

template <auto M>
std::uint8_t valueRead(const Pindle::ValueCall& c) {
   using D = DataMember<decltype(M)>;
   return Result<typename D::Type>::put(c.result,
                                        static_cast<const typename D::Class*>(c.value)->*M);
}

// A read-only attribute: the data member M of the value.
template <auto M>
constexpr Pindle::MemberRecord valueAttribute(std::uint16_t fieldId, const char* name) {
   using R = Result<typename DataMember<decltype(M)>::Type>;
   static_assert(R::type != nullptr, "an attribute type without VELK_TYPE_NAME");
   return {.fieldId = fieldId,
           .name = name,
           .kind = Pindle::MemberKind::constructionAttribute,
           .params = {},
           .result = R::kind,
           .resultType = R::type,
           .handler = nullptr,
           .resultSlot = R::slot(),
           .valueHandler = &valueRead<M>,
           .isStatic = false};
}

// A const member function of the value, or a static one.
template <auto F, class N>
constexpr Pindle::MemberRecord valueMethod(std::uint16_t fieldId, const char* name) {
   using R = ResultOf<typename MemberFn<decltype(F)>::Return, false>;
   static_assert(R::type != nullptr, "a result type without VELK_TYPE_NAME");
   return {.fieldId = fieldId,
           .name = name,
           .kind = Pindle::MemberKind::memberFunction,
           .params = MethodParams<F, N>::records,
           .result = R::kind,
           .resultType = R::type,
           .handler = nullptr,
           .resultSlot = R::slot(),
           .valueHandler = &valueCall<F>,
           .isStatic = std::is_void_v<typename MemberFn<decltype(F)>::Class>};
}

// The value dispatcher of every value type with members: the runtime has
// checked the descriptor against the type; this checks the operation.
std::uint8_t valueOperation(void* result, const void* value, const Pindle::FieldDescriptor& field,
                            std::uint8_t op, void* key, void* args);

}  // namespace Hardware::VelkTunnel::Handlers

#define VELK_VALUE_ATTRIBUTE(fieldId, Class, attr) \
   ::Hardware::VelkTunnel::Handlers::valueAttribute<&Class::attr>(fieldId, #attr)
#define VELK_VALUE_METHOD(fieldId, Class, fn, ...) \
   ::Hardware::VelkTunnel::Handlers::valueMethod<  \
       &Class::fn, ::Hardware::VelkTunnel::Handlers::Names<__VA_ARGS__>>(fieldId, #fn)
