#pragma once
// How each argument of a reflected call is taken from its untyped pointer, by
// the parameter's C++ type: Arg<T> knows the pass, the width read and the
// type's name, so that a parameter record is made from the signature alone.
//
// The dispatcher tests no argument value: numbers, enums and by-value classes
// are read raw at their width, never through a checking constructor, and the
// operation decides what a value means.

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "Agent/OutputFormat.h"
#include "Hardware/VelkTunnel/SemKeys.h"
#include "Hardware/VelkTunnel/VelkLifIndex.h"
#include "Interface/SubIntfConfig.h"
#include "Interface/SubIntfStatus.h"
#include "Omba/VlanTagEncap.h"
#include "Pindle/Inspect.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"
#include "TolmAccel/Fapmask.h"
#include "VelkTunnel/Cli/CommandVariant.h"
#include "VelkTunnel/Cli/EvpnMplsDecapEnums.h"
#include "VelkTunnel/Cli/InLifParser.h"
#include "VelkTunnelLib/L2OrL3Enum.h"
#include "VelkTunnelLib/SubIntfPrintInfo.h"
#include "Zonet/IntfId.h"
#include "Zonet/Ip6Prefix.h"
#include "Zonet/IpGenAddr.h"
#include "Zonet/MplsLabel.h"

namespace Hardware::VelkTunnel::Handlers {

// The qualified name records give a type; null where none is declared.
template <class T>
struct TypeName {
   static constexpr const char* value = nullptr;
};

template <class T>
consteval const char* integralName() {
   if constexpr (std::is_same_v<T, bool>) {
      return "bool";
   } else if constexpr (std::is_signed_v<T>) {
      constexpr const char* names[] = {"I8", "I16", "", "I32", "", "", "", "I64"};
      return names[sizeof(T) - 1];
   } else {
      constexpr const char* names[] = {"U8", "U16", "", "U32", "", "", "", "U64"};
      return names[sizeof(T) - 1];
   }
}

template <class T>
requires std::is_integral_v<T>
struct TypeName<T> {
   static constexpr const char* value = integralName<T>();
};

// Making and unmaking a default value of T in raw storage.
template <class T>
constexpr Pindle::ValueOps valueOps() {
   return {sizeof(T), alignof(T), [](void* at) { ::new (at) T(); },
           [](void* at) { static_cast<T*>(at)->~T(); }};
}

// val or byte: read raw at the type's own width, whatever the pointer's alignment.
template <class T>
struct ByValue {
   static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8);
   static constexpr Pindle::ParamPass pass =
       sizeof(T) == 1 ? Pindle::ParamPass::byte : Pindle::ParamPass::val;
   static constexpr std::uint8_t width = sizeof(T);
   static constexpr const char* type = TypeName<T>::value;
   static T from(void* p) {
      T v;
      std::memcpy(&v, p, sizeof v);
      return v;
   }
};

// ref: the value in place.
template <class T>
struct ByReference {
   static constexpr Pindle::ParamPass pass = Pindle::ParamPass::ref;
   static constexpr std::uint8_t width = 0;
   static constexpr const char* type = TypeName<T>::value;
   static const T& from(void* p) { return *static_cast<const T*>(p); }
};

template <class T>
struct Arg;

// Numbers and 8-bit or wider enums (output formats, command variants).
template <class T>
requires(std::is_integral_v<T> || std::is_enum_v<T>) struct Arg<T> : ByValue<T> {
};

// byte: any byte value; non-zero is true. Never loaded as a C++ bool.
template <>
struct Arg<bool> : ByValue<bool> {
   static bool from(void* p) {
      std::uint8_t b;
      std::memcpy(&b, p, 1);
      return b != 0;
   }
};

// obj: the raw object pointer (null allowed), counted for the duration of the call.
template <class T>
struct Arg<Pindle::Ptr<T>> {
   static constexpr Pindle::ParamPass pass = Pindle::ParamPass::obj;
   static constexpr std::uint8_t width = 0;
   static constexpr const char* type = TypeName<std::remove_const_t<T>>::value;
   static Pindle::Ptr<T> from(void* p) { return Pindle::Ptr<T>(static_cast<T*>(p)); }
};

// A parameter record from the parameter's C++ type; typeName where the type
// has no declared name (handles of platform objects).
template <class T>
constexpr Pindle::ParamRecord param(const char* name, const char* typeName = Arg<T>::type) {
   Pindle::ValueOps value{};
   if constexpr (Arg<T>::pass != Pindle::ParamPass::obj) value = valueOps<T>();
   return {name, typeName, Arg<T>::pass, Arg<T>::width, value};
}

}  // namespace Hardware::VelkTunnel::Handlers

// Declares how records name a type, at global scope.
#define VELK_TYPE_NAME(T, text)                         \
   template <>                                          \
   struct Hardware::VelkTunnel::Handlers::TypeName<T> { \
      static constexpr const char* value = text;        \
   }

// A class passed by value at its own width (an interface id, an MPLS label, a
// VLAN id), or by reference (text, addresses, masks, encapsulations, value types).
#define VELK_ARG_BY_VALUE(T, text) \
   VELK_TYPE_NAME(T, text);        \
   template <>                     \
   struct Hardware::VelkTunnel::Handlers::Arg<T> : Hardware::VelkTunnel::Handlers::ByValue<T> {}
#define VELK_ARG_BY_REFERENCE(T, text)           \
   VELK_TYPE_NAME(T, text);                      \
   template <>                                   \
   struct Hardware::VelkTunnel::Handlers::Arg<T> \
       : Hardware::VelkTunnel::Handlers::ByReference<T> {}

VELK_TYPE_NAME(Agent::OutputFormat, "Agent::OutputFormat");
VELK_ARG_BY_REFERENCE(Pindle::String, "Pindle::String");
VELK_ARG_BY_VALUE(Zonet::IntfId, "Zonet::IntfId");
VELK_ARG_BY_VALUE(Zonet::MplsLabel, "Zonet::MplsLabel");
VELK_ARG_BY_REFERENCE(Zonet::IpGenAddr, "Zonet::IpGenAddr");
VELK_ARG_BY_REFERENCE(Zonet::Ip6Prefix, "Zonet::Ip6Prefix");
VELK_ARG_BY_REFERENCE(TolmAccel::Fapmask, "TolmAccel::Fapmask");

// The module's own types that reach calls.
VELK_TYPE_NAME(Hardware::VelkTunnel::LabelSharing::CommandVariant,
               "Hardware::VelkTunnel::LabelSharing::CommandVariant");
VELK_TYPE_NAME(Hardware::VelkTunnel::LabelSharing::LifShadowCommandVariant,
               "Hardware::VelkTunnel::LabelSharing::LifShadowCommandVariant");
VELK_TYPE_NAME(Hardware::VelkTunnel::L2EvpnMplsDecapLabelType,
               "Hardware::VelkTunnel::L2EvpnMplsDecapLabelType");
VELK_TYPE_NAME(Hardware::VelkTunnel::L3EvpnMplsDecapPayloadType,
               "Hardware::VelkTunnel::L3EvpnMplsDecapPayloadType");
VELK_ARG_BY_REFERENCE(Hardware::VelkTunnel::LabelSharing::InLifParser,
                      "Hardware::VelkTunnel::LabelSharing::InLifParser");

// The sub-interface keys, encapsulation and records.
VELK_TYPE_NAME(VelkTunnelLib::L2OrL3Enum, "VelkTunnelLib::L2OrL3Enum");
VELK_TYPE_NAME(VelkTunnelLib::SubIntfPrintInfo, "VelkTunnelLib::SubIntfPrintInfo");
VELK_TYPE_NAME(Interface::SubIntfConfig, "Interface::SubIntfConfig");
VELK_TYPE_NAME(Interface::SubIntfStatus, "Interface::SubIntfStatus");
VELK_TYPE_NAME(Hardware::VelkTunnel::ISemKeyInAc, "Hardware::VelkTunnel::ISemKeyInAc");
VELK_TYPE_NAME(Hardware::VelkTunnel::VelkLifIndex, "Hardware::VelkTunnel::VelkLifIndex");
VELK_ARG_BY_REFERENCE(Hardware::VelkTunnel::ESemKeyVdVsi, "Hardware::VelkTunnel::ESemKeyVdVsi");
VELK_ARG_BY_REFERENCE(Omba::VlanTagEncap, "Omba::VlanTagEncap");
