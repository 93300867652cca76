#pragma once
// IPv6 prefixes. Ip6Prefix is a network: its address has the bits past the
// length cleared. Ip6AddrWithMask keeps the address as given (an address with
// its mask length, as a TCAM entry holds it). Both write "address/length".

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "Zonet/Ip6Addr.h"

namespace Zonet {

class Ip6Prefix {
public:
   static constexpr std::uint8_t maxLen = 128;

   constexpr Ip6Prefix() noexcept = default;
   // A length above 128 raises Pindle::RangeException
   // "Zonet::Ip6Prefix::len < 0 or > 128 not allowed".
   Ip6Prefix(const Ip6Addr& address, unsigned len);

   // "address/length" with a length 0 to 128 in decimal; nothing otherwise.
   static std::optional<Ip6Prefix> parse(std::string_view text);

   const Ip6Addr& address() const noexcept { return address_; }
   std::uint8_t len() const noexcept { return len_; }
   bool contains(const Ip6Addr& a) const noexcept;
   std::string stringValue() const;

   bool isEq(const Ip6Prefix& o) const noexcept { return *this == o; }
   std::size_t hash(std::size_t seed = 0) const noexcept;

   // By address, then by length.
   friend constexpr bool operator==(const Ip6Prefix&, const Ip6Prefix&) noexcept = default;
   friend constexpr std::strong_ordering operator<=>(const Ip6Prefix&,
                                                     const Ip6Prefix&) noexcept = default;

private:
   Ip6Addr address_;
   std::uint8_t len_ = 0;
};

class Ip6AddrWithMask {
public:
   constexpr Ip6AddrWithMask() noexcept = default;
   // A length above 128 raises Pindle::RangeException
   // "Zonet::Ip6AddrWithMask::len < 0 or > 128 not allowed".
   Ip6AddrWithMask(const Ip6Addr& address, unsigned len);

   static std::optional<Ip6AddrWithMask> parse(std::string_view text);

   const Ip6Addr& address() const noexcept { return address_; }
   std::uint8_t len() const noexcept { return len_; }
   Ip6Prefix prefix() const { return Ip6Prefix(address_, len_); }
   std::string stringValue() const;
   // The same text written at out, without a NUL; its length, at most maxTextLength.
   static constexpr std::size_t maxTextLength = Ip6Addr::maxTextLength + 4;
   std::size_t writeText(char* out) const noexcept;

   bool isEq(const Ip6AddrWithMask& o) const noexcept { return *this == o; }
   std::size_t hash(std::size_t seed = 0) const noexcept;

   friend constexpr bool operator==(const Ip6AddrWithMask&,
                                    const Ip6AddrWithMask&) noexcept = default;
   friend constexpr std::strong_ordering operator<=>(const Ip6AddrWithMask&,
                                                     const Ip6AddrWithMask&) noexcept = default;

private:
   Ip6Addr address_;
   std::uint8_t len_ = 0;
};

std::ostream& operator<<(std::ostream& os, const Ip6Prefix& p);
std::ostream& operator<<(std::ostream& os, const Ip6AddrWithMask& p);

}  // namespace Zonet

template <>
struct std::hash<Zonet::Ip6Prefix> {
   std::size_t operator()(const Zonet::Ip6Prefix& p) const noexcept { return p.hash(); }
};
template <>
struct std::hash<Zonet::Ip6AddrWithMask> {
   std::size_t operator()(const Zonet::Ip6AddrWithMask& p) const noexcept { return p.hash(); }
};
