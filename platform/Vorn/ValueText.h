#pragma once
// Text forms of value types, as generated code writes and reads them:
//   TypeName(attr1=value1, attr2="text", attr3=Ethernet1)
// Attributes come by name in declaration order. Numbers are decimal, bools
// "true"/"false", strings quoted with \" and \\ escaped, and types that have
// stringValue() and a static parse() are written bare (an empty bare text is
// the default value when that writes as nothing). Reading a whole text
// (strepToValue) must consume all of it.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vorn {

// A text that does not hold the value it should.
class TextParseError : public std::invalid_argument {
public:
   explicit TextParseError(const std::string& message) : std::invalid_argument(message) {}
};

// A read position in a text.
class CharRange {
public:
   explicit CharRange(std::string_view text) noexcept : rest_(text) {}

   std::string_view rest() const noexcept { return rest_; }
   bool empty() const noexcept { return rest_.empty(); }
   // Skips lit when the text goes on with it.
   bool consume(std::string_view lit) noexcept;
   // Skips lit; TextParseError when the text does not go on with it.
   void expect(std::string_view lit);
   // Takes the text up to the first of the stop characters (or to the end).
   std::string_view takeUntilAny(std::string_view stops) noexcept;
   void skip(std::size_t n) noexcept { rest_.remove_prefix(n < rest_.size() ? n : rest_.size()); }

private:
   std::string_view rest_;
};

// TextParseError unless the whole text has been read.
void CharRangeCheckAllDataConsumed(const CharRange& r);

// Inside a catch block: raises the exception being handled again as an error of
// attribute attr (range errors stay range errors, with the attribute named).
[[noreturn]] void rethrowFromDeserializeAttr(std::string_view attr);

// A value type holding a collection has no text form: reading one from text is
// an internal error that stops the process.
[[noreturn]] void noStringConstructorHasCollection(std::string_view typeName);

template <class T>
concept TextValue = requires(const T& v, std::string_view s) {
   { v.stringValue() } -> std::convertible_to<std::string>;
   { T::parse(s) } -> std::same_as<std::optional<T>>;
};

// A value written whole in its own text form (a value type inside another's,
// or a number type with a range): it reads itself from the position.
template <class T>
concept NestedTextValue = requires(const T& v, CharRange& r) {
   { v.stringValue() } -> std::convertible_to<std::string>;
   { T::fromCharRange(r) } -> std::same_as<T>;
};

namespace detail {
void appendQuoted(std::string& out, std::string_view s);
std::string takeQuoted(CharRange& r);
std::string_view takeBare(CharRange& r);
}  // namespace detail

template <class T>
void appendValueText(std::string& out, const T& v) {
   if constexpr (std::is_same_v<T, bool>) {
      out.append(v ? "true" : "false");
   } else if constexpr (std::is_enum_v<T>) {
      out.append(std::to_string(static_cast<std::underlying_type_t<T>>(v)));
   } else if constexpr (std::is_integral_v<T>) {
      out.append(std::to_string(v));
   } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      detail::appendQuoted(out, v);
   } else {
      static_assert(TextValue<T> || NestedTextValue<T>, "no text form for this attribute type");
      out.append(v.stringValue());
   }
}

template <class T>
T readValueText(CharRange& r) {
   if constexpr (std::is_same_v<T, bool>) {
      if (r.consume("true")) return true;
      if (r.consume("false")) return false;
      throw TextParseError("expected true or false at \"" + std::string(r.rest()) + "\"");
   } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(readValueText<std::underlying_type_t<T>>(r));
   } else if constexpr (std::is_integral_v<T>) {
      std::string_view text = detail::takeBare(r);
      T v{};
      auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (ec != std::errc() || p != text.data() + text.size() || text.empty())
         throw TextParseError("bad number \"" + std::string(text) + "\"");
      return v;
   } else if constexpr (std::is_same_v<T, std::string>) {
      return detail::takeQuoted(r);
   } else if constexpr (NestedTextValue<T>) {
      return T::fromCharRange(r);
   } else {
      static_assert(TextValue<T>, "no text form for this attribute type");
      std::string_view text = detail::takeBare(r);
      // Values whose default writes as nothing (the empty interface, no address).
      if constexpr (std::is_default_constructible_v<T>) {
         if (text.empty() && T().stringValue().empty()) return T();
      }
      auto v = T::parse(text);
      if (!v) throw TextParseError("bad value \"" + std::string(text) + "\"");
      return *v;
   }
}

// Writes "TypeName(a=1, b=2)".
class ValueTextBuilder {
public:
   explicit ValueTextBuilder(std::string_view typeName) : out_(typeName) { out_.push_back('('); }

   template <class T>
   ValueTextBuilder& attr(std::string_view name, const T& v) {
      if (!first_) out_.append(", ");
      first_ = false;
      out_.append(name).push_back('=');
      appendValueText(out_, v);
      return *this;
   }
   std::string str() const { return out_ + ")"; }

private:
   std::string out_;
   bool first_ = true;
};

// Reads what ValueTextBuilder writes, attribute by attribute in order.
class ValueTextParser {
public:
   ValueTextParser(CharRange& r, std::string_view typeName) : r_(r) {
      r_.expect(typeName);
      r_.expect("(");
   }

   template <class T>
   T attr(std::string_view name) {
      if (!first_) r_.expect(", ");
      first_ = false;
      r_.expect(name);
      r_.expect("=");
      try {
         return readValueText<T>(r_);
      } catch (...) {
         rethrowFromDeserializeAttr(name);
      }
   }
   void finish() { r_.expect(")"); }

private:
   CharRange& r_;
   bool first_ = true;
};

// The value of a whole text; T provides static T fromCharRange(CharRange&).
template <class T>
T strepToValue(std::string_view text) {
   CharRange r(text);
   T v = T::fromCharRange(r);
   CharRangeCheckAllDataConsumed(r);
   return v;
}

}  // namespace Vorn
