#pragma once
// An exact-match key: four 32-bit key words and the key type. The key value is
// the 64-bit number w1:w0 (w0 low); key bit n is bit n of it.

#include <array>
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>

#include "Hardware/VelkTunnel/SemKeyType.h"

namespace Hardware::VelkTunnel {

using SemKeyWords = std::array<std::uint32_t, 4>;

// Bits [lo, lo + width) of v.
constexpr std::uint64_t semBits(std::uint64_t v, unsigned lo, unsigned width) noexcept {
   return (v >> lo) & (width >= 64 ? ~0ull : (1ull << width) - 1);
}

class SemKey {
public:
   constexpr SemKey() noexcept = default;
   constexpr SemKey(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3,
                    SemKeyType keyType) noexcept
       : keyType_(keyType), words_{w0, w1, w2, w3} {}
   constexpr SemKey(const SemKeyWords& words, SemKeyType keyType) noexcept
       : keyType_(keyType), words_(words) {}

   constexpr SemKeyType keyType() const noexcept { return keyType_; }
   constexpr const SemKeyWords& words() const noexcept { return words_; }
   constexpr std::uint32_t word(unsigned i) const noexcept { return i < 4 ? words_[i] : 0; }

   constexpr std::uint64_t value() const noexcept {
      return words_[0] | (std::uint64_t{words_[1]} << 32);
   }
   // Sets w0 and w1; w2 and w3 stay.
   constexpr void valueIs(std::uint64_t v) noexcept {
      words_[0] = static_cast<std::uint32_t>(v);
      words_[1] = static_cast<std::uint32_t>(v >> 32);
   }
   // Key bits 42 to 49: tells apart entries of different uses in one table.
   constexpr std::uint8_t prefix() const noexcept {
      return static_cast<std::uint8_t>(semBits(value(), 42, 8));
   }

   std::string stringValue() const;

   // Ordered by key type, then w0, w1, w2, w3.
   friend constexpr bool operator==(const SemKey&, const SemKey&) noexcept = default;
   friend constexpr auto operator<=>(const SemKey&, const SemKey&) noexcept = default;

protected:
   // Replaces bits [lo, lo + width) of the key value with v.
   constexpr void bitsIs(unsigned lo, unsigned width, std::uint64_t v) noexcept {
      const std::uint64_t mask = ((1ull << width) - 1) << lo;
      valueIs((value() & ~mask) | ((v << lo) & mask));
   }

private:
   SemKeyType keyType_ = 0;
   SemKeyWords words_{};
};

std::ostream& operator<<(std::ostream& os, const SemKey& key);

}  // namespace Hardware::VelkTunnel
