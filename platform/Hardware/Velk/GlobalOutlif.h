#pragma once
// A FAP's global out-LIF and the local out-LIF it maps to (GLEM).

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Hardware/Velk/Types.h"

namespace Hardware::Velk {

using Outlif = std::uint32_t;

// The table kind of GLEM slots in an EmIndex ({glemTableKind, 0, slot}).
inline constexpr std::uint32_t glemTableKind = 2;

// A FAP's global out-LIF (the key of the entity's GLEM collection).
struct FapGlobalOutlif {
   Outlif globalOutlif = 0;
   FapId fapId = 0;
   friend auto operator<=>(const FapGlobalOutlif&, const FapGlobalOutlif&) = default;
   std::size_t hash() const noexcept {
      return std::hash<std::uint64_t>{}(std::uint64_t{globalOutlif} << 16 | fapId);
   }
};

// The local out-LIF a global out-LIF maps to on a FAP; the default stands for none.
struct EmLocalOutlif {
   FapId fapId = fapIdNull;
   Outlif localOutlif = 0xffffffff;
   friend auto operator<=>(const EmLocalOutlif&, const EmLocalOutlif&) = default;
   std::size_t hash() const noexcept {
      return std::hash<std::uint64_t>{}(std::uint64_t{localOutlif} << 16 | fapId);
   }
};

}  // namespace Hardware::Velk

template <>
struct std::hash<Hardware::Velk::FapGlobalOutlif> {
   std::size_t operator()(const Hardware::Velk::FapGlobalOutlif& k) const noexcept {
      return k.hash();
   }
};
template <>
struct std::hash<Hardware::Velk::EmLocalOutlif> {
   std::size_t operator()(const Hardware::Velk::EmLocalOutlif& k) const noexcept {
      return k.hash();
   }
};
