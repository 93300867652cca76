/*
 * Packs an interface name into one 64-bit value, unpacks it again and orders ids by name. Parsing
 * finds the kind by its prefix, reads the numbers into a Parts, validates it and encodes it; the
 * accessors decode the value afresh on each call. Ordering takes another path: it builds a
 * two-word key directly from the bits. The table of kinds drives all of these, so its entries
 * decide which names and values are accepted.
 */
#include "Zonet/IntfId.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

#include "Zonet/Hash.h"

namespace Zonet {

namespace {

// Layout of the 64-bit value: the kind in bits 56-63; then either
//   components (Ethernet, Management, Switch): a in 44-55, b in 34-43, c in 24-33,
//   sub-interface in 2-23, number of components (1 to 3) in 0-1;
// or one number (the other kinds) in 24-55 and the sub-interface in 2-23.
// Higher fields are more significant, so ids of one kind order roughly by name.
constexpr int kindShift = 56;
constexpr int aShift = 44, bShift = 34, cShift = 24, numberShift = 24, subShift = 2;
constexpr std::uint64_t aMask = 0xfff, bcMask = 0x3ff, numberMask = 0xffffffff, subMask = 0x3fffff,
                        depthMask = 0x3;

enum class Form : std::uint8_t { bare, components, number };

struct KindInfo {
   IntfKind kind;
   std::string_view full;
   std::string_view shortName;
   Form form;
   bool subIntf;
   // The bounds serve the number form alone; component kinds are checked against the limits in
   // IntfId and leave these at 0.
   std::uint32_t minNumber;
   std::uint32_t maxNumber;
};

constexpr std::array<KindInfo, 11> kinds{{
    {IntfKind::cpu, "Cpu", "Cpu", Form::bare, false, 0, 0},
    {IntfKind::ethernet, "Ethernet", "Et", Form::components, true, 0, 0},
    {IntfKind::fecId, "FecId", "FecId", Form::number, false, 0, IntfId::maxNumber},
    {IntfKind::l3Flood, "L3Flood", "L3Flood", Form::number, false, 0, IntfId::maxNumber},
    {IntfKind::loopback, "Loopback", "Lo", Form::number, false, 0, IntfId::maxNumber},
    {IntfKind::management, "Management", "Ma", Form::components, false, 0, 0},
    {IntfKind::portChannel, "Port-Channel", "Po", Form::number, true, 1, IntfId::maxNumber},
    {IntfKind::pseudowire, "Pseudowire", "Pw", Form::number, false, 1, IntfId::maxNumber},
    {IntfKind::switchIntf, "Switch", "Sw", Form::components, false, 0, 0},
    {IntfKind::vlan, "Vlan", "Vl", Form::number, false, 1, 4094},
    {IntfKind::vxlan, "Vxlan", "Vx", Form::number, false, 1, IntfId::maxNumber},
}};

// The table is in the order of the enum, which is the alphabetical order of the
// full names: compareIntfName ranks kinds by it.
const KindInfo* kindInfo(IntfKind k) noexcept {
   // Kind 0 has no entry, so the value 0 decodes to nothing, as does a top byte beyond the end of
   // the table.
   auto i = static_cast<std::size_t>(k);
   return i >= 1 && i <= kinds.size() ? &kinds[i - 1] : nullptr;
}

// An id taken apart. numbers[0..count) are the '/'-separated numbers (one for
// the number form, none for Cpu); sub is 0 when the id is no sub-interface.
struct Parts {
   const KindInfo* info = nullptr;
   std::uint32_t count = 0;
   std::array<std::uint32_t, 3> numbers{};
   std::uint32_t sub = 0;
};

// Decides what counts as an interface for both directions: parseRest applies it to names, decode
// to raw values.
bool valid(const Parts& p) noexcept {
   if (!p.info) return false;
   if (p.sub != 0 && (!p.info->subIntf || p.sub > IntfId::maxSubIntf)) return false;
   switch (p.info->form) {
      case Form::bare:
         return p.count == 0 && p.sub == 0;
      case Form::number:
         return p.count == 1 && p.numbers[0] >= p.info->minNumber &&
                p.numbers[0] <= p.info->maxNumber;
      case Form::components:
         if (p.count < 1 || p.count > 3 || p.numbers[0] > IntfId::maxFirstComponent) return false;
         // Components past count must be 0. Otherwise one name could have several encodings, and
         // comparing or hashing the values would tell equal names apart.
         for (std::uint32_t i = 1; i < 3; ++i) {
            if (i < p.count ? p.numbers[i] > IntfId::maxOtherComponent : p.numbers[i] != 0)
               return false;
         }
         return true;
   }
   return false;
}

// Needs Parts that pass valid: info is dereferenced, and numbers are shifted in unmasked, so one
// that is too large would spill into the next field. Ethernet3/2.10 has 3 at bit 44, 2 at bit 34,
// 10 at bit 2 and the count 2 in the lowest bits, which makes the low byte 42.
std::uint64_t encode(const Parts& p) noexcept {
   std::uint64_t v = static_cast<std::uint64_t>(p.info->kind) << kindShift;
   v |= static_cast<std::uint64_t>(p.sub) << subShift;
   if (p.info->form == Form::number) {
      v |= static_cast<std::uint64_t>(p.numbers[0]) << numberShift;
   } else if (p.info->form == Form::components) {
      v |= static_cast<std::uint64_t>(p.numbers[0]) << aShift;
      v |= static_cast<std::uint64_t>(p.numbers[1]) << bShift;
      v |= static_cast<std::uint64_t>(p.numbers[2]) << cShift;
      v |= p.count;
   }
   return v;
}

// Nothing for a value that encodes no interface.
std::optional<Parts> decode(std::uint64_t v) noexcept {
   Parts p;
   p.info = kindInfo(static_cast<IntfKind>(v >> kindShift));
   if (!p.info) return std::nullopt;
   p.sub = static_cast<std::uint32_t>((v >> subShift) & subMask);
   if (p.info->form == Form::number) {
      p.count = 1;
      p.numbers[0] = static_cast<std::uint32_t>((v >> numberShift) & numberMask);
   } else if (p.info->form == Form::components) {
      p.count = static_cast<std::uint32_t>(v & depthMask);
      p.numbers[0] = static_cast<std::uint32_t>((v >> aShift) & aMask);
      p.numbers[1] = static_cast<std::uint32_t>((v >> bShift) & bcMask);
      p.numbers[2] = static_cast<std::uint32_t>((v >> cShift) & bcMask);
   }
   // Encoding the parts again catches set bits that no field above reads, such as the lowest two
   // bits of a number kind. A value that decodes is therefore the only one for its name.
   if (!valid(p) || encode(p) != v) return std::nullopt;
   return p;
}

// A decimal number without sign or leading zeros, at most max.
bool takeNumber(std::string_view& s, std::uint64_t max, std::uint32_t& out) noexcept {
   std::size_t n = 0;
   std::uint64_t v = 0;
   while (n < s.size() && s[n] >= '0' && s[n] <= '9') {
      v = v * 10 + static_cast<std::uint64_t>(s[n] - '0');
      // Checked after each digit, so that a long run of digits is refused before v can overflow;
      // for a 32-bit max, v * 10 + 9 fits easily in 64 bits.
      if (v > max) return false;
      ++n;
   }
   if (n == 0 || (n > 1 && s[0] == '0')) return false;
   out = static_cast<std::uint32_t>(v);
   s.remove_prefix(n);
   return true;
}

// Reads what follows the prefix: "3/2.10" gives the numbers 3 and 2, a count of 2 and sub 10. A
// bare kind takes no text at all.
std::optional<Parts> parseRest(const KindInfo& info, std::string_view rest) noexcept {
   Parts p;
   p.info = &info;
   if (info.form != Form::bare) {
      std::uint64_t max = info.form == Form::number ? info.maxNumber : IntfId::maxFirstComponent;
      if (!takeNumber(rest, max, p.numbers[0])) return std::nullopt;
      p.count = 1;
      // Stops after three components; a fourth stays in rest and fails the final check.
      while (info.form == Form::components && p.count < 3 && !rest.empty() && rest[0] == '/') {
         rest.remove_prefix(1);
         if (!takeNumber(rest, IntfId::maxOtherComponent, p.numbers[p.count])) return std::nullopt;
         ++p.count;
      }
      if (info.subIntf && !rest.empty() && rest[0] == '.') {
         rest.remove_prefix(1);
         // ".0" is refused because a sub of 0 means no sub-interface, so it would encode as the
         // parent.
         if (!takeNumber(rest, IntfId::maxSubIntf, p.sub) || p.sub == 0) return std::nullopt;
      }
   }
   // Trailing text is an error. valid adds the lower bound that takeNumber does not know: "Vlan0"
   // reads as a number but is below the minimum of 1.
   if (!rest.empty() || !valid(p)) return std::nullopt;
   return p;
}

// The prefix and the separators are written without a look at end, so a longer prefix in the table
// needs IntfNameText to have room for it.
IntfNameText format(const Parts& p, std::string_view prefix) noexcept {
   IntfNameText t;
   char* at = t.text.data();
   char* const end = at + t.text.size();
   at = std::copy(prefix.begin(), prefix.end(), at);
   for (std::uint32_t i = 0; i < p.count; ++i) {
      if (i) *at++ = '/';
      at = std::to_chars(at, end, p.numbers[i]).ptr;
   }
   if (p.sub) {
      *at++ = '.';
      at = std::to_chars(at, end, p.sub).ptr;
   }
   t.size = static_cast<std::uint8_t>(at - t.text.data());
   return t;
}

}  // namespace

std::optional<IntfId> IntfId::parse(std::string_view name) {
   for (const KindInfo& info : kinds) {
      for (std::string_view prefix : {info.full, info.shortName}) {
         // Matching is case-sensitive, and a matching prefix with a bad rest does not end the
         // search. "Ethernet1" also starts with "Et", but "hernet1" is no number.
         if (name.substr(0, prefix.size()) != prefix) continue;
         if (auto p = parseRest(info, name.substr(prefix.size()))) return IntfId(encode(*p));
      }
   }
   return std::nullopt;
}

// A name that does not parse becomes the default id without an error; use parse where the
// difference matters.
IntfId IntfId::handleInitialized(std::string_view name) {
   return parse(name).value_or(IntfId());
}

std::optional<IntfId> IntfId::fromValue(std::uint64_t value) {
   // 0 is let through as the default id before decode, which would refuse it.
   if (value == 0) return IntfId();
   if (!decode(value)) return std::nullopt;
   return IntfId(value);
}

IntfKind IntfId::kind() const noexcept {
   auto p = decode(value_);
   return p ? p->info->kind : IntfKind::none;
}

bool IntfId::isSubIntf() const noexcept {
   auto p = decode(value_);
   return p && p->sub != 0;
}

// Gives the default id when there is no parent, unlike parentIntfIdIfSubIntf, which returns the id
// itself. Ethernet3/2.10 gives Ethernet3/2.
IntfId IntfId::parentIntfId() const noexcept {
   auto p = decode(value_);
   if (!p || p->sub == 0) return IntfId();
   p->sub = 0;
   return IntfId(encode(*p));
}

std::uint16_t IntfId::vlanId() const noexcept {
   auto p = decode(value_);
   // The cast loses nothing, as decode accepts VLAN numbers up to 4094 only.
   return p && p->info->kind == IntfKind::vlan ? static_cast<std::uint16_t>(p->numbers[0]) : 0;
}

IntfNameText IntfId::stringValueText() const noexcept {
   auto p = decode(value_);
   return p ? format(*p, p->info->full) : IntfNameText{};
}

IntfNameText IntfId::shortNameText() const noexcept {
   auto p = decode(value_);
   return p ? format(*p, p->info->shortName) : IntfNameText{};
}

std::string IntfId::stringValue() const {
   return std::string(stringValueText().view());
}

std::string IntfId::shortName() const {
   return std::string(shortNameText().view());
}

std::size_t IntfId::hash(std::size_t seed) const noexcept {
   return hashMix(seed, value_);
}

std::ostream& operator<<(std::ostream& os, const IntfId& id) {
   return os << id.stringValue();
}

namespace {

// A key whose order is the natural order of the names: the kind, the first
// number, then up to three further steps ('/', n) or ('.', sub), each as a
// marker (0 end, 1 '.', 2 '/': the end of a name comes before '.', and '.'
// before '/', as in the text) and a number. Values that encode no interface get
// the key of the empty name, before every other.
struct NameKey {
   std::uint64_t hi = 0;
   std::uint64_t lo = 0;
   auto operator<=>(const NameKey&) const = default;
};

// Takes the fields from the bits without calling decode, so a change to the layout or to the forms
// must be made here too.
NameKey nameKey(std::uint64_t v) noexcept {
   const KindInfo* info = kindInfo(static_cast<IntfKind>(v >> kindShift));
   if (!info) return {};
   auto sub = static_cast<std::uint32_t>((v >> subShift) & subMask);
   std::uint32_t first = 0;
   // Each step takes 24 bits: a 2-bit marker above a 22-bit number, wide enough for a
   // sub-interface. Three components and a sub-interface fill all three steps.
   std::uint64_t steps[3] = {0, 0, 0};  // marker << 22 | number
   unsigned n = 0;
   switch (info->form) {
      case Form::bare:
         if ((v & ((1ull << kindShift) - 1)) != 0) return {};
         break;
      case Form::number:
         first = static_cast<std::uint32_t>((v >> numberShift) & numberMask);
         if ((v & depthMask) != 0 || first < info->minNumber || first > info->maxNumber) return {};
         break;
      case Form::components: {
         auto depth = static_cast<unsigned>(v & depthMask);
         auto b = static_cast<std::uint32_t>((v >> bShift) & bcMask);
         auto c = static_cast<std::uint32_t>((v >> cShift) & bcMask);
         // An unused component must be 0, as in valid.
         if (depth == 0 || (depth < 3 && c != 0) || (depth < 2 && b != 0)) return {};
         first = static_cast<std::uint32_t>((v >> aShift) & aMask);
         if (depth >= 2) steps[n++] = 2ull << 22 | b;
         if (depth >= 3) steps[n++] = 2ull << 22 | c;
         break;
      }
   }
   if (sub != 0) {
      if (!info->subIntf) return {};
      steps[n++] = 1ull << 22 | sub;
   }
   NameKey k;
   // The kind weighs most, then the first number, then the steps in order. For Ethernet3,
   // Ethernet3.10 and Ethernet3/2 the first step is 0, 1 << 22 | 10 and 2 << 22 | 2, so they sort
   // in that order. Numbers compare by value, which puts Ethernet9 before Ethernet10.
   k.hi = static_cast<std::uint64_t>(info->kind) << 56 | static_cast<std::uint64_t>(first) << 24 |
          steps[0];
   k.lo = steps[1] << 40 | steps[2] << 16;
   return k;
}

}  // namespace

// Lets a caller compute the key once and compare it many times; comparing the first word and then
// the second gives the order of compareIntfName.
IntfNameOrder intfNameOrder(const IntfId& id) noexcept {
   const NameKey k = nameKey(id.value());
   return {k.hi, k.lo};
}

int compareIntfName(const IntfId& a, const IntfId& b) noexcept {
   // Equal values need no keys. The reverse does not hold: two different values that encode no
   // interface share the empty key and also compare as 0.
   if (a.value() == b.value()) return 0;
   auto c = nameKey(a.value()) <=> nameKey(b.value());
   return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

IntfId parentIntfIdIfSubIntf(const IntfId& id) noexcept {
   return id.isSubIntf() ? id.parentIntfId() : id;
}

}  // namespace Zonet
