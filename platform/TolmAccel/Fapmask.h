#pragma once
// A set of FAPs, ids 0 to 127. The default mask is empty; the host passes an
// empty mask for "no FAP filter".

#include <bit>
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
   constexpr Fapmask(std::uint64_t low, std::uint64_t high) noexcept : low_(low), high_(high) {}

   static constexpr Fapmask allFaps() noexcept { return Fapmask(~0ull, ~0ull); }

   // The null id is never a member; setting it does nothing.
   void fapIdIs(FapId id, bool member) noexcept {
      if (id.isNull()) return;
      const unsigned v = id.value();
      std::uint64_t& word = v < 64 ? low_ : high_;
      const std::uint64_t bit = 1ull << (v % 64);
      if (member)
         word |= bit;
      else
         word &= ~bit;
   }
   bool fapId(FapId id) const noexcept {
      // Two words rather than an indexed array: no store-to-load round trip.
      const unsigned v = id.value();
      const std::uint64_t word = v < 64 ? low_ : high_;
      return !id.isNull() && ((word >> (v % 64)) & 1u);
   }
   // The next member after id; from the null id the first member; the null id
   // when there is none.
   FapId nextFapId(FapId id) const noexcept {
      const unsigned from = id.isNull() ? 0 : id.value() + 1u;
      if (from < 64) {
         if (const std::uint64_t rest = low_ & (~0ull << from))
            return FapId(static_cast<unsigned>(std::countr_zero(rest)));
      }
      const unsigned high = from < 64 ? 0 : from - 64;
      if (high < 64) {
         if (const std::uint64_t rest = high_ & (~0ull << high))
            return FapId(64 + static_cast<unsigned>(std::countr_zero(rest)));
      }
      return FapId::null();
   }
   // Number of members.
   unsigned fapIds() const noexcept {
      return static_cast<unsigned>(std::popcount(low_) + std::popcount(high_));
   }
   bool empty() const noexcept { return (low_ | high_) == 0; }

   constexpr std::uint64_t low() const noexcept { return low_; }
   constexpr std::uint64_t high() const noexcept { return high_; }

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
   std::uint64_t low_ = 0;
   std::uint64_t high_ = 0;
};

std::ostream& operator<<(std::ostream& os, const Fapmask& mask);

}  // namespace TolmAccel
