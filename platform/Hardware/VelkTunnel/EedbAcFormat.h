#pragma once
// One entry of the EEDB attachment-circuit table: three 32-bit words, the
// array format, the two VIDs and the egress VLAN-editing profile.

#include <array>
#include <cstdint>

namespace Hardware::VelkTunnel {

// The entry layouts an attachment circuit can have in word 0.
enum EedbArrFormat : std::uint32_t {
   etpsAc_ = 0,
   etpsAcNonEmBuster_ = 3,
};

struct EedbAcFormat {
   std::array<std::uint32_t, 3> words{};

   std::uint32_t eedbArrFormat() const noexcept { return words[0]; }
   std::uint32_t vid1() const noexcept { return words[1] & 0xfffu; }
   std::uint32_t vid2() const noexcept { return (words[1] >> 12) & 0xfffu; }
   std::uint32_t vlanEditProfile() const noexcept { return (words[2] >> 5) & 0x3fu; }

   friend bool operator==(const EedbAcFormat&, const EedbAcFormat&) = default;
};

inline constexpr std::uint32_t eedbAcEntrySize = 12;

}  // namespace Hardware::VelkTunnel
