/*
 * Holds either address family behind one type and passes parsing, text and hashing on to IpAddr or
 * Ip6Addr, choosing by a colon in the text or by the stored family.
 */
#include "Zonet/IpGenAddr.h"

#include <ostream>

#include "Zonet/Hash.h"

namespace Zonet {

std::optional<IpGenAddr> IpGenAddr::parse(std::string_view text) {
   if (text.find(':') == std::string_view::npos) {
      if (auto v4 = IpAddr::parse(text)) return IpGenAddr(*v4);
      return std::nullopt;
   }
   if (auto v6 = Ip6Addr::parse(text)) return IpGenAddr(*v6);
   return std::nullopt;
}

bool IpGenAddr::isMulticast() const noexcept {
   return (isV4() && v4_.isMulticast()) || (isV6() && v6_.isMulticast());
}

std::string IpGenAddr::stringValue() const {
   switch (af_) {
      case AddressFamily::ipv4_:
         return v4_.stringValue();
      case AddressFamily::ipv6_:
         return v6_.stringValue();
      default:
         return std::string();
   }
}

std::size_t IpGenAddr::hash(std::size_t seed) const noexcept {
   seed = hashMix(seed, static_cast<std::uint64_t>(af_));
   return isV6() ? v6_.hash(seed) : v4_.hash(seed);
}

std::ostream& operator<<(std::ostream& os, const IpGenAddr& a) {
   return os << a.stringValue();
}

}  // namespace Zonet
