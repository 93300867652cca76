/*
 * Converts a destination to text and back, with both directions sharing one type name.
 */
#include "Hardware/Velk/DestinationId.h"

namespace Hardware::Velk {

namespace {
constexpr const char* typeName = "Hardware::Velk::DestinationId";
}  // namespace

std::string DestinationId::stringValue() const {
   return Vorn::ValueTextBuilder(typeName)
       .attr("kind", kind_)
       .attr("destination", destination_)
       .str();
}

DestinationId DestinationId::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, typeName);
   DestinationId d;
   // Attributes are read in the order stringValue writes them, kind before destination, so change
   // both methods together.
   d.kind_ = p.attr<std::uint8_t>("kind");
   d.destination_ = p.attr<std::uint32_t>("destination");
   p.finish();
   return d;
}

std::ostream& operator<<(std::ostream& os, const DestinationId& d) {
   return os << d.stringValue();
}

}  // namespace Hardware::Velk
