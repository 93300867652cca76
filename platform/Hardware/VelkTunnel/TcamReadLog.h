#pragma once
// How often a TCAM shadow's entries were looked at, per bank. The shadow reads
// cost the views' walks their time; the tests of those walks check with it
// that nothing is read that a view does not show.

#include <array>
#include <cstdint>
#include <numeric>

namespace Hardware::VelkTunnel {

struct TcamReadLog {
   std::array<std::uint32_t, 256> kindTests{};  // isV4TcamEntry / isV6TcamEntry
   std::array<std::uint32_t, 256> decodes{};    // readShadow and the action reads

   std::uint64_t totalKindTests() const noexcept {
      return std::accumulate(kindTests.begin(), kindTests.end(), std::uint64_t{0});
   }
   std::uint64_t totalDecodes() const noexcept {
      return std::accumulate(decodes.begin(), decodes.end(), std::uint64_t{0});
   }
};

}  // namespace Hardware::VelkTunnel
