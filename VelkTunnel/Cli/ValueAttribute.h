#pragma once
// A reflected attribute of one of the module's value types: its name in the
// text form and its id in the type data. A stand-alone or base type numbers
// its attributes from 2; a derived type numbers its own from 130.

#include <cstdint>
#include <string_view>

namespace Hardware::VelkTunnel {

struct ValueAttribute {
   std::string_view name;
   std::uint32_t id = 0;

   friend constexpr bool operator==(const ValueAttribute&, const ValueAttribute&) = default;
};

inline constexpr std::uint32_t firstValueAttributeId = 2;
inline constexpr std::uint32_t firstDerivedAttributeId = 130;

}  // namespace Hardware::VelkTunnel
