/*
 * Turns a decap entry into text and back and defines its type descriptor; writing and parsing
 * share one type name and the same attribute names in the same order, so a change to either side
 * must be made in both.
 */
#include "VelkTunnel/Cli/MvpnDecapEntry.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {
constexpr const char* entryName = "Hardware::VelkTunnel::MvpnDecapEntry";
}  // namespace

std::string MvpnDecapEntry::stringValue() const {
   return Vorn::ValueTextBuilder(entryName)
       .attr("label", label)
       .attr("lifIndex", lifIndex)
       .attr("pmsiVlan", pmsiVlan)
       .str();
}

MvpnDecapEntry MvpnDecapEntry::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, entryName);
   MvpnDecapEntry e;
   // An attribute that throws leaves before e is returned, so the caller never receives a
   // half-filled entry.
   e.label = p.attr<Zonet::MplsLabel>("label");
   e.lifIndex = p.attr<std::uint32_t>("lifIndex");
   e.pmsiVlan = p.attr<Bridging::VlanIdOrNone>("pmsiVlan");
   p.finish();
   return e;
}

std::ostream& operator<<(std::ostream& os, const MvpnDecapEntry& e) {
   return os << e.stringValue();
}

constinit const Pindle::TypeDescriptor mvpnDecapEntryType = valueType(entryName, 8);

}  // namespace Hardware::VelkTunnel
