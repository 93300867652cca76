#pragma once
// A set of FAPs, ids 0 to 127. The default mask is empty; the host passes an
// empty mask for "no FAP filter".

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "TolmAccel/FapId.h"

namespace TolmAccel {

class Fapmask {
public:
   static constexpr unsigned fapCount = 128;

   constexpr Fapmask() noexcept = default;
   // Bits 0 to 63 are FAPs 0 to 63 (low), bits 0 to 63 of high FAPs 64 to 127.
   constexpr Fapmask(std::uint64_t low, std::uint64_t high) noexcept : bits_{low, high} {}

   static constexpr Fapmask allFaps() noexcept { return Fapmask(~0ull, ~0ull); }

   // The null id is never a member; setting it does nothing.
   void fapIdIs(FapId id, bool member) noexcept;
   bool fapId(FapId id) const noexcept;
   // The next member after id; from the null id the first member; the null id
   // when there is none.
   FapId nextFapId(FapId id) const noexcept;
   // Number of members.
   unsigned fapIds() const noexcept;
   bool empty() const noexcept { return (bits_[0] | bits_[1]) == 0; }

   constexpr std::uint64_t low() const noexcept { return bits_[0]; }
   constexpr std::uint64_t high() const noexcept { return bits_[1]; }

   static bool isEq(const Fapmask& a, const Fapmask& b) noexcept { return a == b; }
   Fapmask& operator|=(const Fapmask& o) noexcept;
   Fapmask& operator&=(const Fapmask& o) noexcept;
   friend constexpr bool operator==(const Fapmask&, const Fapmask&) noexcept = default;

   // "0,1,4"; the empty mask is "".
   std::string stringValue() const;
   // The inverse of stringValue: ids 0 to 127 separated by commas, blanks
   // around them allowed; nothing for any other text.
   static std::optional<Fapmask> fromString(std::string_view text);

private:
   std::array<std::uint64_t, 2> bits_{};
};

std::ostream& operator<<(std::ostream& os, const Fapmask& mask);

}  // namespace TolmAccel
