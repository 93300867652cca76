#pragma once
// IPv4 address, held as a number whose most significant byte is the first octet.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Zonet {

class IpAddr {
public:
   constexpr IpAddr() noexcept = default;
   explicit constexpr IpAddr(std::uint32_t value) noexcept : value_(value) {}

   // Dotted decimal with exactly four octets 0 to 255, no leading zeros;
   // nothing for any other text.
   static std::optional<IpAddr> parse(std::string_view text);

   constexpr std::uint32_t value() const noexcept { return value_; }
   bool isMulticast() const noexcept { return (value_ >> 28) == 0xe; }
   std::string stringValue() const;
   // The same text written at out, without a NUL; its length, at most maxTextLength.
   static constexpr std::size_t maxTextLength = 15;
   std::size_t writeText(char* out) const noexcept;

   bool isEq(const IpAddr& o) const noexcept { return value_ == o.value_; }
   std::size_t hash(std::size_t seed = 0) const noexcept;

   friend constexpr bool operator==(const IpAddr&, const IpAddr&) noexcept = default;
   friend constexpr std::strong_ordering operator<=>(const IpAddr&,
                                                     const IpAddr&) noexcept = default;

private:
   std::uint32_t value_ = 0;
};

std::ostream& operator<<(std::ostream& os, const IpAddr& a);

}  // namespace Zonet

template <>
struct std::hash<Zonet::IpAddr> {
   std::size_t operator()(const Zonet::IpAddr& a) const noexcept { return a.hash(); }
};
