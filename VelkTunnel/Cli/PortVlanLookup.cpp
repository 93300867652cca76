/*
 * Gives the lookup outcome its text form, the parser for that form and its type descriptor, all
 * under one type name.
 */
#include "VelkTunnel/Cli/PortVlanLookup.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {
constexpr const char* typeName = "Hardware::VelkTunnel::LabelSharing::PortVlanLookup";
}  // namespace

std::string PortVlanLookup::stringValue() const {
   return Vorn::ValueTextBuilder(typeName).attr("dot1q", dot1q).attr("domain", domain).str();
}

PortVlanLookup PortVlanLookup::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, typeName);
   PortVlanLookup v;
   // Each response is parsed as its own type, in the order stringValue writes them; both are read
   // before the value is returned, so an exception yields no partial result.
   v.dot1q = p.attr<TcamSharingDot1qEncapResponse>("dot1q");
   v.domain = p.attr<TcamSharingVlanDomainResponse>("domain");
   p.finish();
   return v;
}

std::ostream& operator<<(std::ostream& os, const PortVlanLookup& l) {
   return os << l.stringValue();
}

constinit const Pindle::TypeDescriptor portVlanLookupType = valueType(typeName, 17);

}  // namespace Hardware::VelkTunnel::LabelSharing
