#pragma once
// A FAP's global out-LIF and the local out-LIF it maps to (GLEM).

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Hardware/Velk/Types.h"

namespace Hardware::Velk {

struct FapGlobalOutlif {
   std::uint32_t globalOutlif = 0;
   FapId fapId = 0;
   friend bool operator==(const FapGlobalOutlif&, const FapGlobalOutlif&) = default;
   friend auto operator<=>(const FapGlobalOutlif&, const FapGlobalOutlif&) = default;
};

struct EmLocalOutlif {
   FapId fapId = fapIdNull;
   std::uint32_t localOutlif = 0xffffffff;
   friend bool operator==(const EmLocalOutlif&, const EmLocalOutlif&) = default;
   friend auto operator<=>(const EmLocalOutlif&, const EmLocalOutlif&) = default;
};

}  // namespace Hardware::Velk

template <>
struct std::hash<Hardware::Velk::FapGlobalOutlif> {
   std::size_t operator()(const Hardware::Velk::FapGlobalOutlif& k) const noexcept {
      return std::hash<std::uint64_t>()((std::uint64_t(k.fapId) << 32) | k.globalOutlif);
   }
};

template <>
struct std::hash<Hardware::Velk::EmLocalOutlif> {
   std::size_t operator()(const Hardware::Velk::EmLocalOutlif& v) const noexcept {
      return std::hash<std::uint64_t>()((std::uint64_t(v.fapId) << 32) | v.localOutlif);
   }
};
