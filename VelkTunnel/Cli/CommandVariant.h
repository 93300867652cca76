#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "Pindle/Inspect.h"

namespace Hardware::VelkTunnel::LabelSharing {

// What the ISEM check shows.
enum class CommandVariant : std::uint8_t { showShadow = 0, showHardware = 1, showDiff = 2 };

// Which interfaces the InLIF shadow view shows.
enum class LifShadowCommandVariant : std::uint8_t {
   showPort = 0,
   showSubInterface = 1,
   showVlanInterface = 2,
};

extern const Pindle::TypeDescriptor commandVariantType;
extern const Pindle::TypeDescriptor lifShadowCommandVariantType;

// The enumerator's name; one text, "unknown", for a value without a name.
const char* stringValue(CommandVariant v) noexcept;
std::ostream& operator<<(std::ostream& os, CommandVariant v);
// Any number, named or not, as the host may pass it.
constexpr CommandVariant commandVariantInstance(std::uint8_t value) noexcept {
   return static_cast<CommandVariant>(value);
}
// Nothing for a text that is no enumerator's name.
std::optional<CommandVariant> commandVariantInstance(std::string_view name) noexcept;
// Parses the name, or the number of a named value.
std::optional<CommandVariant> sequenceToValue(std::string_view text) noexcept;

// The same support for the InLIF shadow variant.
const char* stringValue(LifShadowCommandVariant v) noexcept;
std::ostream& operator<<(std::ostream& os, LifShadowCommandVariant v);
constexpr LifShadowCommandVariant lifShadowCommandVariantInstance(std::uint8_t value) noexcept {
   return static_cast<LifShadowCommandVariant>(value);
}
std::optional<LifShadowCommandVariant> lifShadowCommandVariantInstance(
    std::string_view name) noexcept;
std::optional<LifShadowCommandVariant> lifShadowCommandVariantSequenceToValue(
    std::string_view text) noexcept;

}  // namespace Hardware::VelkTunnel::LabelSharing
