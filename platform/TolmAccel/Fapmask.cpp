/*
 * Combines masks word by word and converts them to and from comma-separated text. stringValue
 * lists the ids in ascending order, and fromString reads that text back into an equal mask.
 */
#include "TolmAccel/Fapmask.h"

namespace TolmAccel {

Fapmask& Fapmask::operator|=(const Fapmask& o) noexcept {
   low_ |= o.low_;
   high_ |= o.high_;
   return *this;
}

Fapmask& Fapmask::operator&=(const Fapmask& o) noexcept {
   low_ &= o.low_;
   high_ &= o.high_;
   return *this;
}

std::string Fapmask::stringValue() const {
   std::string out;
   for (FapId id = nextFapId(FapId::null()); !id.isNull(); id = nextFapId(id)) {
      if (!out.empty()) out += ',';
      out += id.stringValue();
   }
   return out;
}

namespace {

std::string_view trimmed(std::string_view s) {
   while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
   while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
   return s;
}

}  // namespace

std::optional<Fapmask> Fapmask::fromString(std::string_view text) {
   Fapmask mask;
   // Blank text is the empty mask, but an empty item between commas, as in "1,,2", is refused
   // below.
   if (trimmed(text).empty()) return mask;
   while (true) {
      const auto comma = text.find(',');
      const std::string_view item = trimmed(text.substr(0, comma));
      // Three digits are enough for 127 and keep v below 1000.
      if (item.empty() || item.size() > 3) return std::nullopt;
      unsigned v = 0;
      for (char c : item) {
         if (c < '0' || c > '9') return std::nullopt;
         v = v * 10 + static_cast<unsigned>(c - '0');
      }
      // 128 would pass as the null FapId, which fapIdIs ignores, so it is refused here.
      if (v >= fapCount) return std::nullopt;
      mask.fapIdIs(FapId(v), true);
      if (comma == std::string_view::npos) return mask;
      text.remove_prefix(comma + 1);
   }
}

std::ostream& operator<<(std::ostream& os, const Fapmask& mask) {
   return os << mask.stringValue();
}

}  // namespace TolmAccel
