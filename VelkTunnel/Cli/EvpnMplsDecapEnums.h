#pragma once
// The two enums of the EVPN-MPLS decapsulation entries, with their names.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "Pindle/Inspect.h"
#include "Vorn/ValueText.h"

namespace Hardware::VelkTunnel {

// Kind of label of a Layer-2 EVPN-MPLS decapsulation entry.
enum class L2EvpnMplsDecapLabelType : std::uint8_t { imetLabel = 0, evpnLabel = 1 };

// What follows the label of a Layer-3 EVPN-MPLS decapsulation entry.
enum class L3EvpnMplsDecapPayloadType : std::uint8_t { mplsPayload = 0, ipPayload = 1 };

extern const Pindle::TypeDescriptor l2EvpnMplsDecapLabelTypeType;
extern const Pindle::TypeDescriptor l3EvpnMplsDecapPayloadTypeType;

// The enumerator's name; "unknown" for a value without a name.
const char* stringValue(L2EvpnMplsDecapLabelType v) noexcept;
const char* stringValue(L3EvpnMplsDecapPayloadType v) noexcept;
std::ostream& operator<<(std::ostream& os, L2EvpnMplsDecapLabelType v);
std::ostream& operator<<(std::ostream& os, L3EvpnMplsDecapPayloadType v);

// Any number, named or not, as the host may pass it.
constexpr L2EvpnMplsDecapLabelType L2EvpnMplsDecapLabelTypeInstance(unsigned int value) noexcept {
   return static_cast<L2EvpnMplsDecapLabelType>(value);
}
constexpr L3EvpnMplsDecapPayloadType L3EvpnMplsDecapPayloadTypeInstance(
    unsigned int value) noexcept {
   return static_cast<L3EvpnMplsDecapPayloadType>(value);
}
// Nothing for a text that is no enumerator's name.
std::optional<L2EvpnMplsDecapLabelType> L2EvpnMplsDecapLabelTypeInstance(
    std::string_view name) noexcept;
std::optional<L3EvpnMplsDecapPayloadType> L3EvpnMplsDecapPayloadTypeInstance(
    std::string_view name) noexcept;

// Reads an enumerator's name at the position (up to the next "," or ")");
// the range exception, naming the type, when it names no enumerator.
void sequenceToValue(Vorn::CharRange& r, L2EvpnMplsDecapLabelType* value);
void sequenceToValue(Vorn::CharRange& r, L3EvpnMplsDecapPayloadType* value);

}  // namespace Hardware::VelkTunnel
