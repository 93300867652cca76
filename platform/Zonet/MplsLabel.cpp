/*
 * Checks, parses and hashes MPLS labels; a value above max is refused unless it equals the
 * constant null, and parse and the constructor apply the same test.
 */
#include "Zonet/MplsLabel.h"

#include <ostream>

#include "Pindle/Exceptions.h"
#include "Zonet/Hash.h"

namespace Zonet {

MplsLabel::MplsLabel(std::uint32_t value) : value_(value) {
   if (value > max && value != null)
      throw Pindle::RangeException("Zonet::MplsLabel", "value", "0", "1048575");
}

std::optional<MplsLabel> MplsLabel::parse(std::string_view text) {
   // Seven digits are enough for 1048575 and keep v below 10000000, far inside 32 bits.
   if (text.empty() || text.size() > 7 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
   std::uint32_t v = 0;
   for (char c : text) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + static_cast<std::uint32_t>(c - '0');
   }
   if (v > max && v != null) return std::nullopt;
   return MplsLabel(v);
}

std::size_t MplsLabel::hash(std::size_t seed) const noexcept {
   return hashMix(seed, value_);
}

std::ostream& operator<<(std::ostream& os, const MplsLabel& l) {
   return os << l.value();
}

}  // namespace Zonet
