/*
 * Converts two 8-bit command enums to and from text and describes them to the type module. One
 * constant table per enum, pairing names with values, feeds both its type descriptor and its
 * conversions, so the two cannot disagree. Parsing tries the name first and then a decimal number,
 * and yields no value for anything the table lacks. Nothing here changes at run time, so the
 * functions can be called in any order.
 */
#include "VelkTunnel/Cli/CommandVariant.h"

#include <charconv>

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

// These names are both what is printed and what is accepted as input, so changing one changes
// both.
constexpr Pindle::EnumeratorRecord commandVariantNames[] = {
    {"showShadow", 0}, {"showHardware", 1}, {"showDiff", 2}};
constexpr Pindle::EnumeratorRecord lifShadowCommandVariantNames[] = {
    {"showPort", 0}, {"showSubInterface", 1}, {"showVlanInterface", 2}};

// Generic 8-bit enum support over a name table.
template <class E, std::size_t N>
const char* nameOf(const Pindle::EnumeratorRecord (&names)[N], E v) noexcept {
   // A value outside the table gives "unknown", never a null pointer; that text does not parse
   // back.
   for (const auto& e : names) {
      if (e.value == static_cast<std::uint8_t>(v)) return e.name;
   }
   return "unknown";
}

template <class E, std::size_t N>
std::optional<E> fromName(const Pindle::EnumeratorRecord (&names)[N],
                          std::string_view name) noexcept {
   for (const auto& e : names) {
      if (name == e.name) return static_cast<E>(e.value);
   }
   return std::nullopt;
}

template <class E, std::size_t N>
std::optional<E> fromText(const Pindle::EnumeratorRecord (&names)[N],
                          std::string_view text) noexcept {
   if (auto v = fromName<E>(names, text)) return v;
   // Parsing into unsigned instead of 8 bits keeps 256 from wrapping round to 0.
   unsigned n = 0;
   auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
   // The whole text must be digits: "2" passes, while "2x", "-1" and " 2" give no value.
   if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
   for (const auto& e : names) {
      if (n == e.value) return static_cast<E>(n);
   }
   return std::nullopt;
}

}  // namespace

// 14 is this type's position in the module's type table; the next descriptor has 15.
constinit const Pindle::TypeDescriptor commandVariantType =
    enumType("Hardware::VelkTunnel::LabelSharing::CommandVariant", 14, commandVariantNames);

constinit const Pindle::TypeDescriptor lifShadowCommandVariantType =
    enumType("Hardware::VelkTunnel::LabelSharing::LifShadowCommandVariant", 15,
             lifShadowCommandVariantNames);

const char* stringValue(CommandVariant v) noexcept {
   for (const auto& e : commandVariantNames) {
      if (e.value == static_cast<std::uint8_t>(v)) return e.name;
   }
   return "unknown";
}

std::ostream& operator<<(std::ostream& os, CommandVariant v) {
   return os << stringValue(v);
}

std::optional<CommandVariant> commandVariantInstance(std::string_view name) noexcept {
   for (const auto& e : commandVariantNames) {
      // The cast selects the integer overload, which makes the final decision on the value.
      if (name == e.name) return commandVariantInstance(static_cast<std::uint8_t>(e.value));
   }
   return std::nullopt;
}

std::optional<CommandVariant> sequenceToValue(std::string_view text) noexcept {
   if (auto v = commandVariantInstance(text)) return v;
   unsigned n = 0;
   auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
   if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
   for (const auto& e : commandVariantNames) {
      if (n == e.value) return commandVariantInstance(static_cast<std::uint8_t>(n));
   }
   return std::nullopt;
}

const char* stringValue(LifShadowCommandVariant v) noexcept {
   return nameOf(lifShadowCommandVariantNames, v);
}

std::ostream& operator<<(std::ostream& os, LifShadowCommandVariant v) {
   return os << stringValue(v);
}

std::optional<LifShadowCommandVariant> lifShadowCommandVariantInstance(
    std::string_view name) noexcept {
   return fromName<LifShadowCommandVariant>(lifShadowCommandVariantNames, name);
}

// Both "showVlanInterface" and "2" give the same result; "3" gives none.
std::optional<LifShadowCommandVariant> lifShadowCommandVariantSequenceToValue(
    std::string_view text) noexcept {
   return fromText<LifShadowCommandVariant>(lifShadowCommandVariantNames, text);
}

}  // namespace Hardware::VelkTunnel::LabelSharing
