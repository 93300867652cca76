/*
 * Writes a label-sharing key as text, parses it back and defines its type descriptor, with one
 * type name shared by all three.
 */
#include "VelkTunnel/Cli/PortVlan.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {
constexpr const char* typeName = "Hardware::VelkTunnel::LabelSharing::PortVlan";
}  // namespace

std::string PortVlan::stringValue() const {
   return Vorn::ValueTextBuilder(typeName)
       .attr("vlanId", vlanId)
       .attr("vlanDomain", vlanDomain)
       .str();
}

PortVlan PortVlan::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, typeName);
   PortVlan v;
   // The names and their order match stringValue. Going through VlanIdOrNone keeps the id's range
   // check, and an exception here means no partly filled key is returned.
   v.vlanId = p.attr<Bridging::VlanIdOrNone>("vlanId");
   v.vlanDomain = p.attr<std::uint16_t>("vlanDomain");
   p.finish();
   return v;
}

std::ostream& operator<<(std::ostream& os, const PortVlan& p) {
   return os << p.stringValue();
}

constinit const Pindle::TypeDescriptor portVlanType = valueType(typeName, 16);

}  // namespace Hardware::VelkTunnel::LabelSharing
