/*
 * Builds lab table entries by arithmetic on their position, holding no state between calls.
 * Exact-match entries take the sub-interface model for the lowest positions and pack the
 * position's own bits into the key after that. Fields that should look unordered go through one
 * multiplicative scatter.
 */
#include "LabEntries.h"

#include "LabSubIntfModel.h"

namespace velklab {

using namespace Hardware::VelkTunnel;

namespace {

// Spreads consecutive positions: neighbours land on different FAPs and indexes.
constexpr std::uint32_t mix(std::uint32_t i) noexcept {
   // The product wraps modulo 2^32 and the shift keeps its top 19 bits: 0 gives 0, 1 gives 324027.
   return (i * 2654435761u) >> 13;
}

}  // namespace

SemLabEntry semEntry(const LabSpec& spec, std::uint32_t i) {
   if (i < subIntfUnits(spec)) {
      const SubIntfLabUnit u = subIntfUnit(i);
      return {subIntfIsemKey(spec, u), TolmAccel::FapId(labPortMap(spec, u.port).fapId),
              subIntfIsemPayload(spec, u)};
   }
   // Bits 0 to 8, 9 to 20 and 21 up of i land in separate key fields around the tag format 3, so
   // different i give different keys; i = 512 gives 3584.
   const std::uint64_t v = (i & 0x1ff) | (3u << 9) | (std::uint64_t{(i >> 9) & 0xfff} << 11) |
                           (std::uint64_t{(i >> 21) & 0xfff} << 23);
   const SemKeyWords key{static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32), 0, 0};
   return {key, TolmAccel::FapId(mix(i) % spec.fapCount), SemPayload{i << 4 | 1, i, 0}};
}

AradLifEntry inLifEntry(AradLifBank bank, std::uint32_t index) {
   const std::uint64_t b = bank.value;
   // Bank 2 holds attachment circuits (type 4, the VSI in the low 12 bits).
   return AradLifEntry(bank.value == 2 ? 4 : 1 + index % 3, {index | b << 32, mix(index), 0, 0, 0});
}

Hardware::Velk::GlobalTpidInfo tpidEntry(std::uint32_t i) {
   return {static_cast<std::uint16_t>(i), static_cast<std::uint8_t>(mix(i))};
}

Hardware::Velk::PpmcEntry ppmcLabEntry(Hardware::Velk::FapId fap, std::uint32_t index) {
   const std::uint32_t m = mix(index);
   // The FAP sits above bit 23, so an index must stay below 2^24 to keep the two apart.
   return {true, index | std::uint32_t{fap} << 24, static_cast<std::uint16_t>(m),
           static_cast<std::uint16_t>(m >> 3), static_cast<std::uint16_t>(index % 4096)};
}

}  // namespace velklab
