#pragma once
// An IPv4 or IPv6 address. The default holds no address (family ipunknown_).

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "Zonet/Ip6Addr.h"
#include "Zonet/IpAddr.h"

namespace Zonet {

enum class AddressFamily : std::uint8_t { ipunknown_ = 0, ipv4_ = 1, ipv6_ = 2 };

class IpGenAddr {
public:
   constexpr IpGenAddr() noexcept = default;
   constexpr IpGenAddr(const IpAddr& v4) noexcept : af_(AddressFamily::ipv4_), v4_(v4) {}
   constexpr IpGenAddr(const Ip6Addr& v6) noexcept : af_(AddressFamily::ipv6_), v6_(v6) {}

   // An IPv4 or IPv6 address text; nothing for any other text.
   static std::optional<IpGenAddr> parse(std::string_view text);

   AddressFamily af() const noexcept { return af_; }
   bool isV4() const noexcept { return af_ == AddressFamily::ipv4_; }
   bool isV6() const noexcept { return af_ == AddressFamily::ipv6_; }
   // The address of the other family reads as all zeros.
   const IpAddr& v4Addr() const noexcept { return v4_; }
   const Ip6Addr& v6Addr() const noexcept { return v6_; }

   bool isMulticast() const noexcept;
   // The address text; "" when no address is held.
   std::string stringValue() const;

   bool isEq(const IpGenAddr& o) const noexcept { return *this == o; }
   std::size_t hash(std::size_t seed = 0) const noexcept;

   // By family (IPv4 before IPv6), then by address.
   friend constexpr bool operator==(const IpGenAddr&, const IpGenAddr&) noexcept = default;
   friend constexpr std::strong_ordering operator<=>(const IpGenAddr&,
                                                     const IpGenAddr&) noexcept = default;

private:
   AddressFamily af_ = AddressFamily::ipunknown_;
   IpAddr v4_;
   Ip6Addr v6_;
};

std::ostream& operator<<(std::ostream& os, const IpGenAddr& a);

}  // namespace Zonet

template <>
struct std::hash<Zonet::IpGenAddr> {
   std::size_t operator()(const Zonet::IpGenAddr& a) const noexcept { return a.hash(); }
};
