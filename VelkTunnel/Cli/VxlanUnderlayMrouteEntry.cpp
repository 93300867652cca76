/*
 * Turns a multicast route entry into one line of text and back. stringValue writes the type name
 * and four named attributes, and fromCharRange reads the same names in the same order, so a field
 * added to one must be added to the other. The stream operator prints stringValue's text.
 */
#include "VelkTunnel/Cli/VxlanUnderlayMrouteEntry.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {
constexpr const char* typeName = "Hardware::VelkTunnel::VxlanUnderlayMrouteEntry";
}  // namespace

std::string VxlanUnderlayMrouteEntry::stringValue() const {
   return Vorn::ValueTextBuilder(typeName)
       .attr("sip", sip)
       .attr("dip", dip)
       .attr("vlanId", vlanId)
       .attr("lifIndex", lifIndex)
       .str();
}

VxlanUnderlayMrouteEntry VxlanUnderlayMrouteEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, typeName);
   VxlanUnderlayMrouteEntry e;
   e.sip = p.attr<std::string>("sip");
   e.dip = p.attr<std::string>("dip");
   e.vlanId = p.attr<std::uint16_t>("vlanId");
   e.lifIndex = p.attr<std::uint32_t>("lifIndex");
   p.finish();
   return e;
}

std::ostream& operator<<(std::ostream& os, const VxlanUnderlayMrouteEntry& e) {
   return os << e.stringValue();
}

constinit const Pindle::TypeDescriptor vxlanUnderlayMrouteEntryType = valueType(typeName, 12);

}  // namespace Hardware::VelkTunnel
