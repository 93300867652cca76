/*
 * Turns an encapsulation entry into text and back. stringValue writes the type name and then the
 * attributes, and fromCharRange asks for the same names in the same order, so a new field has to
 * be added at the same place in both. Streaming an entry prints the text of stringValue.
 */
#include "VelkTunnel/Cli/EvpnMplsEncapEntry.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {
constexpr const char* typeName = "Hardware::VelkTunnel::EvpnMplsEncapEntry";
}  // namespace

std::string EvpnMplsEncapEntry::stringValue() const {
   return Vorn::ValueTextBuilder(typeName)
       .attr("vlanId", vlanId)
       .attr("intfShortName", intfShortName)
       .attr("vlanDomain", vlanDomain)
       .attr("lifBank", lifBank)
       .attr("lifIndex", lifIndex)
       .attr("vlanTag", vlanTag)
       .attr("hwTunnelId", hwTunnelId)
       .attr("esiLabel", esiLabel)
       .attr("globInLif", globInLif)
       .str();
}

EvpnMplsEncapEntry EvpnMplsEncapEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, typeName);
   EvpnMplsEncapEntry e;
   e.vlanId = p.attr<std::uint32_t>("vlanId");
   // Read as a std::string; the assignment converts it to the Pindle::String of the field.
   e.intfShortName = p.attr<std::string>("intfShortName");
   e.vlanDomain = p.attr<std::uint32_t>("vlanDomain");
   e.lifBank = p.attr<std::uint8_t>("lifBank");
   e.lifIndex = p.attr<std::uint32_t>("lifIndex");
   e.vlanTag = p.attr<std::uint16_t>("vlanTag");
   e.hwTunnelId = p.attr<std::uint8_t>("hwTunnelId");
   e.esiLabel = p.attr<std::uint32_t>("esiLabel");
   e.globInLif = p.attr<std::uint32_t>("globInLif");
   // Ends the parse after the last attribute, before the entry is handed out.
   p.finish();
   return e;
}

std::ostream& operator<<(std::ostream& os, const EvpnMplsEncapEntry& e) {
   return os << e.stringValue();
}

constinit const Pindle::TypeDescriptor evpnMplsEncapEntryType = valueType(typeName, 1);

}  // namespace Hardware::VelkTunnel
