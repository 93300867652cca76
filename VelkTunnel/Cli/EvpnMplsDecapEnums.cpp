/*
 * Converts the two decapsulation enums to and from their enumerators' names and defines their type
 * descriptors. One name table per enum serves printing, lookup by name, parsing and the
 * descriptor, through untyped helpers that work on plain numbers; the typed functions choose the
 * table and cast the result.
 */
#include "VelkTunnel/Cli/EvpnMplsDecapEnums.h"

#include <span>
#include <string>

#include "Pindle/Exceptions.h"
#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {

constexpr const char* labelTypeName = "Hardware::VelkTunnel::L2EvpnMplsDecapLabelType";
constexpr const char* payloadTypeName = "Hardware::VelkTunnel::L3EvpnMplsDecapPayloadType";

// The numbers repeat the enumerators' values by hand, so a new enumerator needs a row here;
// without one it prints as "unknown" and cannot be parsed.
constexpr Pindle::EnumeratorRecord labelTypeNames[] = {{"imetLabel", 0}, {"evpnLabel", 1}};
constexpr Pindle::EnumeratorRecord payloadTypeNames[] = {{"mplsPayload", 0}, {"ipPayload", 1}};

const char* nameOf(std::span<const Pindle::EnumeratorRecord> names, unsigned value) noexcept {
   for (const auto& e : names) {
      if (e.value == value) return e.name;
   }
   return "unknown";
}

// The match is exact, including case: "evpnLabel" gives 1, "EvpnLabel" gives nothing.
std::optional<unsigned> valueOf(std::span<const Pindle::EnumeratorRecord> names,
                                std::string_view name) noexcept {
   for (const auto& e : names) {
      if (name == e.name) return static_cast<unsigned>(e.value);
   }
   return std::nullopt;
}

unsigned readName(Vorn::CharRange& r, std::span<const Pindle::EnumeratorRecord> names,
                  const char* typeName) {
   const std::string_view text = r.takeUntilAny(",)");
   // The "unknown" that nameOf prints is in neither table, so the text of an unnamed value throws
   // here and does not read back.
   if (const auto v = valueOf(names, text)) return *v;
   throw Pindle::RangeException(std::string(typeName) + "::value \"" + std::string(text) +
                                "\" not allowed");
}

}  // namespace

constinit const Pindle::TypeDescriptor l2EvpnMplsDecapLabelTypeType =
    enumType(labelTypeName, 3, labelTypeNames);

constinit const Pindle::TypeDescriptor l3EvpnMplsDecapPayloadTypeType =
    enumType(payloadTypeName, 6, payloadTypeNames);

const char* stringValue(L2EvpnMplsDecapLabelType v) noexcept {
   return nameOf(labelTypeNames, static_cast<unsigned>(v));
}

const char* stringValue(L3EvpnMplsDecapPayloadType v) noexcept {
   return nameOf(payloadTypeNames, static_cast<unsigned>(v));
}

std::ostream& operator<<(std::ostream& os, L2EvpnMplsDecapLabelType v) {
   return os << stringValue(v);
}

std::ostream& operator<<(std::ostream& os, L3EvpnMplsDecapPayloadType v) {
   return os << stringValue(v);
}

std::optional<L2EvpnMplsDecapLabelType> L2EvpnMplsDecapLabelTypeInstance(
    std::string_view name) noexcept {
   const auto v = valueOf(labelTypeNames, name);
   if (!v) return std::nullopt;
   // The unsigned argument selects the casting overload from the header, so this does not call
   // itself.
   return L2EvpnMplsDecapLabelTypeInstance(*v);
}

std::optional<L3EvpnMplsDecapPayloadType> L3EvpnMplsDecapPayloadTypeInstance(
    std::string_view name) noexcept {
   const auto v = valueOf(payloadTypeNames, name);
   if (!v) return std::nullopt;
   return L3EvpnMplsDecapPayloadTypeInstance(*v);
}

// readName throws before the assignment, so the target keeps its old value when the text is
// rejected.
void sequenceToValue(Vorn::CharRange& r, L2EvpnMplsDecapLabelType* value) {
   *value = L2EvpnMplsDecapLabelTypeInstance(readName(r, labelTypeNames, labelTypeName));
}

void sequenceToValue(Vorn::CharRange& r, L3EvpnMplsDecapPayloadType* value) {
   *value = L3EvpnMplsDecapPayloadTypeInstance(readName(r, payloadTypeNames, payloadTypeName));
}

}  // namespace Hardware::VelkTunnel
