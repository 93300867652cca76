#pragma once
// IPv6 address: 16 bytes in network order. Text per RFC 5952 (lowercase, no
// leading zeros, the longest run of two or more zero groups shown as "::", the
// first such run on a tie, IPv4-mapped addresses as "::ffff:a.b.c.d").

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Zonet {

class Ip6Addr {
public:
   using Bytes = std::array<std::uint8_t, 16>;

   constexpr Ip6Addr() noexcept = default;
   explicit constexpr Ip6Addr(const Bytes& bytes) noexcept : bytes_(bytes) {}
   // From four 32-bit words, word 0 the most significant.
   static Ip6Addr fromWords(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2,
                            std::uint32_t w3) noexcept;

   // RFC 4291 text (hex groups, one "::" at most, an optional dotted IPv4 tail);
   // nothing for any other text, a zone index included.
   static std::optional<Ip6Addr> parse(std::string_view text);

   const Bytes& bytes() const noexcept { return bytes_; }
   // Word i (0 to 3) of the address, word 0 the most significant; 0 past the end.
   std::uint32_t word(unsigned i) const noexcept;
   // Group i (0 to 7), the 16-bit fields of the text form; 0 past the end.
   std::uint16_t group(unsigned i) const noexcept;

   bool isMulticast() const noexcept { return bytes_[0] == 0xff; }
   bool isUnspecified() const noexcept { return *this == Ip6Addr(); }
   bool isV4Mapped() const noexcept;

   std::string stringValue() const;
   // The same text written at out, without a NUL; its length, at most maxTextLength.
   static constexpr std::size_t maxTextLength = 45;
   std::size_t writeText(char* out) const noexcept;

   bool isEq(const Ip6Addr& o) const noexcept { return bytes_ == o.bytes_; }
   std::size_t hash(std::size_t seed = 0) const noexcept;

   friend constexpr bool operator==(const Ip6Addr&, const Ip6Addr&) noexcept = default;
   friend constexpr std::strong_ordering operator<=>(const Ip6Addr&,
                                                     const Ip6Addr&) noexcept = default;

private:
   Bytes bytes_{};
};

std::ostream& operator<<(std::ostream& os, const Ip6Addr& a);

}  // namespace Zonet

template <>
struct std::hash<Zonet::Ip6Addr> {
   std::size_t operator()(const Zonet::Ip6Addr& a) const noexcept { return a.hash(); }
};
