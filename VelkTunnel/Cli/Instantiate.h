#pragma once
// The instantiating-setter pattern of the entity's attributes.

#include <tuple>

#include "Hardware/VelkTunnel/SemShadow.h"
#include "Pindle/Ptr.h"
#include "ShadowLib/TableManager.h"
#include "TolmAccel/HwShadow.h"

namespace Hardware::VelkTunnel::Instantiate {

// The constructor arguments an object keeps, for the comparison.
template <class T>
auto ctorArgsOf(const T& t) noexcept -> decltype(t.ctorArgs()) {
   return t.ctorArgs();
}
inline auto ctorArgsOf(const TolmAccel::HwShadow& t) noexcept {
   return std::tie(t.name());
}
inline auto ctorArgsOf(const SemShadow& t) noexcept {
   return std::tie(t.name());
}
inline auto ctorArgsOf(const ShadowLib::TableManager& t) noexcept {
   return std::tuple<const Pindle::String&, const Gantry::GantryChunk::Ptr&, std::uint32_t,
                     std::uint32_t>(t.agentName(), t.gantryChunk(), t.startOffset(),
                                    t.allowedSize());
}

// Whether slot holds an object made from exactly these arguments: strings by
// text, handles by identity (both null is equal), plain values by value.
template <class T, class... A>
bool holdsObjectOf(const Pindle::Ptr<T>& slot, const A&... args) {
   if constexpr (sizeof...(A) == 0) {
      return static_cast<bool>(slot);  // nothing to compare: any object stays
   } else {
      return slot && ctorArgsOf(*slot) == std::tie(args...);
   }
}

// The setter: keeps an equal object, otherwise makes one from the arguments
// and lets the slot take it, releasing the previous object. An exception of
// the constructor leaves the slot as it was.
template <class T, class... A>
Pindle::Ptr<T> in(Pindle::Ptr<T>& slot, const A&... args) {
   if (holdsObjectOf(slot, args...)) return slot;
   Pindle::Ptr<T> fresh = Pindle::make<T>(args...);
   slot = fresh;
   return fresh;
}

}  // namespace Hardware::VelkTunnel::Instantiate
