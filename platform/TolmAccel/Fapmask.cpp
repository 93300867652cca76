#include "TolmAccel/Fapmask.h"

#include <bit>

namespace TolmAccel {

void Fapmask::fapIdIs(FapId id, bool member) noexcept {
   if (id.isNull()) return;
   const unsigned v = id.value();
   const std::uint64_t bit = 1ull << (v % 64);
   if (member)
      bits_[v / 64] |= bit;
   else
      bits_[v / 64] &= ~bit;
}

bool Fapmask::fapId(FapId id) const noexcept {
   if (id.isNull()) return false;
   const unsigned v = id.value();
   return (bits_[v / 64] >> (v % 64)) & 1u;
}

FapId Fapmask::nextFapId(FapId id) const noexcept {
   const unsigned from = id.isNull() ? 0 : id.value() + 1u;
   for (unsigned word = from / 64; word < bits_.size(); ++word) {
      std::uint64_t rest = bits_[word];
      if (word == from / 64 && from % 64) rest &= ~0ull << (from % 64);
      if (rest) return FapId(word * 64 + static_cast<unsigned>(std::countr_zero(rest)));
   }
   return FapId::null();
}

unsigned Fapmask::fapIds() const noexcept {
   return static_cast<unsigned>(std::popcount(bits_[0]) + std::popcount(bits_[1]));
}

Fapmask& Fapmask::operator|=(const Fapmask& o) noexcept {
   bits_[0] |= o.bits_[0];
   bits_[1] |= o.bits_[1];
   return *this;
}

Fapmask& Fapmask::operator&=(const Fapmask& o) noexcept {
   bits_[0] &= o.bits_[0];
   bits_[1] &= o.bits_[1];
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
   if (trimmed(text).empty()) return mask;
   while (true) {
      const auto comma = text.find(',');
      const std::string_view item = trimmed(text.substr(0, comma));
      if (item.empty() || item.size() > 3) return std::nullopt;
      unsigned v = 0;
      for (char c : item) {
         if (c < '0' || c > '9') return std::nullopt;
         v = v * 10 + static_cast<unsigned>(c - '0');
      }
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
