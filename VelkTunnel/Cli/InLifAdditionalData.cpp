/*
 * Writes and reads the text form of the decoded label-sharing values. Both directions use the type
 * name constant from the header and list the attributes in the same order, which is also the field
 * order, so the two lists have to change together.
 */
#include "VelkTunnel/Cli/InLifAdditionalData.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {
constexpr const char* typeName = inLifAdditionalDataTypeName;
}  // namespace

std::string InLifAdditionalData::stringValue() const {
   return Vorn::ValueTextBuilder(typeName)
       .attr("ipv4", ipv4)
       .attr("ipv6", ipv6)
       .attr("qos", qos)
       .attr("pbr", pbr)
       .attr("macl", macl)
       .attr("policerIdxMeterA", policerIdxMeterA)
       .attr("l2PF", l2PF)
       .attr("policerIdxMeterB", policerIdxMeterB)
       .attr("sflowSubintf", sflowSubintf)
       .str();
}

InLifAdditionalData InLifAdditionalData::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, typeName);
   InLifAdditionalData d;
   d.ipv4 = p.attr<std::uint16_t>("ipv4");
   d.ipv6 = p.attr<std::uint16_t>("ipv6");
   d.qos = p.attr<std::uint16_t>("qos");
   d.pbr = p.attr<std::uint16_t>("pbr");
   d.macl = p.attr<std::uint16_t>("macl");
   d.policerIdxMeterA = p.attr<std::uint32_t>("policerIdxMeterA");
   // l2PF stands between the two meter indexes here, as it does in stringValue.
   d.l2PF = p.attr<std::uint16_t>("l2PF");
   // Meter B is read as 16 bits, while meter A above takes 32, matching the field types.
   d.policerIdxMeterB = p.attr<std::uint16_t>("policerIdxMeterB");
   d.sflowSubintf = p.attr<std::uint8_t>("sflowSubintf");
   p.finish();
   return d;
}

std::ostream& operator<<(std::ostream& os, const InLifAdditionalData& d) {
   return os << d.stringValue();
}

}  // namespace Hardware::VelkTunnel::LabelSharing
