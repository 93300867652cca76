#pragma once
// A forwarding destination: a kind and a 32-bit value. The default has kind 0,
// no destination; destinationIs sets the value, kindIs the kind (5 for a
// destination that the pseudowire agent resolved).

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "Vorn/ValueText.h"

namespace Hardware::Velk {

class DestinationId {
public:
   static constexpr std::uint8_t kindNone = 0;
   static constexpr std::uint8_t kindResolved = 5;

   constexpr DestinationId() noexcept = default;

   constexpr std::uint32_t destination() const noexcept { return destination_; }
   constexpr std::uint8_t kind() const noexcept { return kind_; }
   constexpr bool hasDestination() const noexcept { return kind_ != kindNone; }
   void destinationIs(std::uint32_t destination) noexcept { destination_ = destination; }
   void kindIs(std::uint8_t kind) noexcept { kind_ = kind; }

   static constexpr bool isEq(const DestinationId& a, const DestinationId& b) noexcept {
      return a == b;
   }

   // "Hardware::Velk::DestinationId(kind=5, destination=4660)"
   std::string stringValue() const;
   static DestinationId fromCharRange(Vorn::CharRange& r);
   static DestinationId fromString(std::string_view text) {
      return Vorn::strepToValue<DestinationId>(text);
   }

   friend constexpr bool operator==(const DestinationId&, const DestinationId&) noexcept = default;

private:
   std::uint32_t destination_ = 0;
   std::uint8_t kind_ = kindNone;
};

std::ostream& operator<<(std::ostream& os, const DestinationId& d);

// A raw 21-bit destination of an in-LIF decoded for the FAP type: on Jericho2
// the destination type in bits 17 to 20 becomes the kind and bits 0 to 16 the
// value; other FAP types carry no typed destinations and give no destination.
constexpr DestinationId decodeDestId(std::uint32_t fapType, std::uint32_t raw) noexcept {
   DestinationId d;
   if (fapType != 3) return d;
   d.kindIs(static_cast<std::uint8_t>((raw >> 17) & 0xf));
   d.destinationIs(raw & 0x1ffff);
   return d;
}

}  // namespace Hardware::Velk
