#pragma once
// Hash mixing shared by the network value types.

#include <cstddef>
#include <cstdint>

namespace Zonet {

// Mixes v into seed (64-bit finaliser of splitmix64).
constexpr std::size_t hashMix(std::size_t seed, std::uint64_t v) noexcept {
   std::uint64_t x = v + 0x9e3779b97f4a7c15ull + (static_cast<std::uint64_t>(seed) << 6) +
                     (static_cast<std::uint64_t>(seed) >> 2);
   x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
   x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
   return static_cast<std::size_t>(x ^ (x >> 31));
}

}  // namespace Zonet
