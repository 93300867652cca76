/*
 * Turns command-line texts into the untyped argument array that a reflected member is called with.
 * The constructor checks the count of texts, then walks the parameters in order, taking the format
 * from its own argument and passing each other text to convert. What convert accepts is stored in
 * the object and its address goes into the array; a null from it becomes an ArgError worded by
 * expectedForm. Both functions take their limits from rangeOf and enumType, so messages and checks
 * agree.
 */
#include "ArgConvert.h"

#include <bit>
#include <charconv>
#include <limits>
#include <map>

#include "Zonet/MplsLabel.h"

namespace velkshow {

namespace {

// Both ends are inclusive.
struct NumberRange {
   std::uint64_t min;
   std::uint64_t max;
};

// Number types with a range narrower than their width.
const std::map<std::string_view, NumberRange>& namedRanges() {
   static const std::map<std::string_view, NumberRange> r = {
       {"Bridging::VlanId", {1, 4094}},
       {"Bridging::VlanIdOrNone", {0, 4094}},
       {"Bridging::VlanIdOrAnyOrNone", {0, 4095}},
       {"Zonet::MplsLabel", {0, 1048575}},
   };
   return r;
}

// A named type's range wins over its width. Otherwise the width in bytes sets the maximum, so 2
// gives 65535. Width 8 is a case of its own because shifting a 64-bit value by 64 is undefined;
// widths of 0 or above 8 count as 8.
NumberRange rangeOf(const Pindle::ParamRecord& p) {
   auto i = namedRanges().find(p.type);
   if (i != namedRanges().end()) return i->second;
   const unsigned width = p.width == 0 || p.width > 8 ? 8 : p.width;
   return {0, width == 8 ? std::numeric_limits<std::uint64_t>::max() : (1ull << (8 * width)) - 1};
}

bool is(const Pindle::ParamRecord& p, std::string_view type) {
   return type == p.type;
}

// Null unless the parameter is passed as a byte and its type is registered as an enumeration, so
// callers can use the result as the test.
const Pindle::TypeDescriptor* enumType(const Pindle::ParamRecord& p) {
   if (p.pass != Pindle::ParamPass::byte) return nullptr;
   const Pindle::TypeDescriptor* t = Pindle::Inspect::type(p.type);
   return t && t->kind == Pindle::TypeKind::enumeration ? t : nullptr;
}

// Decimal, or hexadecimal with 0x.
std::optional<std::uint64_t> parseNumber(std::string_view text) {
   int base = 10;
   // A bare "0x" is too short for this branch; it is parsed as decimal, stops at the x and is
   // refused below.
   if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
      base = 16;
      text.remove_prefix(2);
   }
   std::uint64_t v = 0;
   auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
   // The end check refuses trailing characters, as in "12a". A minus sign, a value beyond 64 bits
   // and an empty text are refused too.
   if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
   return v;
}

// Matching is case-sensitive: "True" gives no value.
std::optional<bool> parseBool(std::string_view text) {
   if (text == "true" || text == "yes" || text == "1") return true;
   if (text == "false" || text == "no" || text == "0") return false;
   return std::nullopt;
}

}  // namespace

bool isFormatParam(const Pindle::ParamRecord& p) noexcept {
   return is(p, "Agent::OutputFormat");
}

bool convertible(const Pindle::ParamRecord& p) {
   using Pindle::ParamPass;
   switch (p.pass) {
      case ParamPass::val:
         return true;  // numbers, interface ids and MPLS labels
      case ParamPass::byte:
         return true;  // bools, enums, the output format
      // A type listed here also needs its own branch in convert, which otherwise returns null for
      // a ref parameter.
      case ParamPass::ref:
         return is(p, "Pindle::String") || is(p, "Zonet::IpGenAddr") || is(p, "Zonet::Ip6Prefix") ||
                is(p, "TolmAccel::Fapmask");
      case ParamPass::obj:
         return false;
   }
   return false;
}

// The order matters: the format, bool and enumerations can be passed as bytes, so they must be
// tested before the general 0 to 255 answer.
std::string expectedForm(const Pindle::ParamRecord& p) {
   if (isFormatParam(p)) return "--format text|json";
   if (is(p, "Pindle::String")) return "text";
   if (is(p, "bool")) return "true or false";
   if (is(p, "Zonet::IntfId")) return "an interface name such as Ethernet1/2.100 or Po10";
   if (is(p, "Zonet::MplsLabel")) return "an MPLS label from 0 to 1048575";
   if (is(p, "Zonet::IpGenAddr")) return "an IPv4 or IPv6 address such as 10.0.0.1 or 2001:db8::1";
   if (is(p, "Zonet::Ip6Prefix")) return "an IPv6 prefix such as 2001:db8::/64";
   if (is(p, "TolmAccel::Fapmask"))
      return "FAP ids from 0 to 127 separated by commas, such as 0,2,3, or all";
   if (const Pindle::TypeDescriptor* t = enumType(p)) {
      std::string names;
      for (const auto& e : t->enumerators) {
         if (!names.empty()) names += ", ";
         names += e.name;
      }
      return "one of " + names + " (or its number)";
   }
   if (p.pass == Pindle::ParamPass::byte) return "a number from 0 to 255";
   if (p.pass == Pindle::ParamPass::val) {
      const NumberRange r = rangeOf(p);
      return "a number from " + std::to_string(r.min) + " to " + std::to_string(r.max) +
             " (decimal or 0x hexadecimal)";
   }
   return std::string("a ") + p.type + " object, which velk-show cannot make";
}

CallArgs::CallArgs(const Pindle::MemberRecord& member, const std::vector<std::string>& texts,
                   Agent::OutputFormat format) {
   std::size_t positional = 0;
   // The format parameter takes no text: a member with a number and a format expects one.
   for (const auto& p : member.params) positional += isFormatParam(p) ? 0 : 1;
   if (texts.size() != positional) {
      std::string usage = std::string("usage: velk-show ") + member.name;
      for (const auto& p : member.params) {
         usage += isFormatParam(p) ? std::string(" [--format text|json]")
                                   : std::string(" <") + p.name + ">";
      }
      throw ArgError(std::string(member.name) + " takes " + std::to_string(positional) +
                     " argument" + (positional == 1 ? "" : "s") + ", " +
                     std::to_string(texts.size()) + " given\n" + usage);
   }
   // Moves on only for parameters that take a text, while pointers_ grows for each one, so later
   // arguments stay aligned wherever the format stands. The count check above keeps the index in
   // range.
   std::size_t next = 0;
   for (const auto& p : member.params) {
      if (isFormatParam(p)) {
         pointers_.push_back(keep(std::uint64_t{static_cast<std::uint8_t>(format)}));
         continue;
      }
      const std::string& text = texts[next++];
      void* at = convertible(p) ? convert(p, text) : nullptr;
      if (!at) {
         throw ArgError(std::string("bad value \"") + text + "\" for parameter " + p.name + " of " +
                        member.name + ": expected " + expectedForm(p));
      }
      pointers_.push_back(at);
   }
}

// Returns the address of the stored value, or null when the text is refused. An accepted 0 or
// false still gives a non-null pointer.
void* CallArgs::convert(const Pindle::ParamRecord& p, std::string_view text) {
   if (is(p, "Pindle::String")) return keep(Pindle::String(text));
   if (is(p, "Zonet::IpGenAddr")) {
      auto a = Zonet::IpGenAddr::parse(text);
      return a ? keep(*a) : nullptr;
   }
   if (is(p, "Zonet::Ip6Prefix")) {
      auto a = Zonet::Ip6Prefix::parse(text);
      return a ? keep(*a) : nullptr;
   }
   if (is(p, "TolmAccel::Fapmask")) {
      if (text == "all") return keep(TolmAccel::Fapmask::allFaps());
      auto m = TolmAccel::Fapmask::fromString(text);
      return m ? keep(*m) : nullptr;
   }
   if (is(p, "Zonet::IntfId")) {
      auto id = Zonet::IntfId::parse(text);
      return id ? keep(*id) : nullptr;
   }
   std::optional<std::uint64_t> v;
   if (p.pass == Pindle::ParamPass::byte) {
      if (is(p, "bool")) {
         auto b = parseBool(text);
         if (b) v = *b ? 1 : 0;
      } else if (const Pindle::TypeDescriptor* t = enumType(p)) {
         for (const auto& e : t->enumerators) {
            if (text == e.name) v = e.value;
         }
         // Names are tried first, then numbers, and a number must equal the value of some
         // enumerator.
         if (!v) {
            auto n = parseNumber(text);
            for (const auto& e : t->enumerators) {
               if (n && *n == e.value) v = n;
            }
         }
      } else {
         v = parseNumber(text);
         // Without this limit 256 would pass and the callee would read its low byte, 0.
         if (v && *v > 255) v.reset();
      }
   } else if (p.pass == Pindle::ParamPass::val) {
      v = parseNumber(text);
      const NumberRange r = rangeOf(p);
      if (v && (*v < r.min || *v > r.max)) v.reset();
   }
   // Stored in 64 bits: on a little-endian host the first `width` bytes are the value.
   static_assert(std::endian::native == std::endian::little);
   // For example, 300 is stored as bytes 0x2c, 0x01 and then zeros, so a two-byte parameter reads
   // 300. An empty v means that no branch accepted the text.
   return v ? keep(*v) : nullptr;
}

}  // namespace velkshow
