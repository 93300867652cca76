/*
 * Decodes a 64-bit payload into nine feature values by running it through one InLifField per
 * feature, and converts such a layout to and from text. The built-in layout at the end supplies
 * the widths, offsets and feature types that parse works with.
 */
#include "VelkTunnel/Cli/InLifParser.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

constexpr const char* typeName = inLifParserTypeName;

// The feature type is cast from a plain number with no check, so the numbers passed in must
// already be right.
InLifField field(std::uint8_t width, std::uint8_t offset, std::uint8_t featureType) {
   return InLifField{width, offset, static_cast<VelkTcam::InLifFeatureType>(featureType)};
}

}  // namespace

InLifAdditionalData InLifParser::parse(std::uint64_t payload,
                                       const VelkTcam::InLifData& inLifDataInfo) const {
   // Keeps the low 16 bits of a decoded field: 0x12345 would become 0x2345.
   auto low16 = [&](const InLifField& f) {
      return static_cast<std::uint16_t>(f.parse(payload, inLifDataInfo));
   };
   InLifAdditionalData d;
   d.ipv4 = low16(ipv4);
   d.ipv6 = low16(ipv6);
   d.qos = low16(qos);
   d.pbr = low16(pbr);
   d.macl = low16(macl);
   // The flag picks the meter, false for A and true for B. A's result is stored without a cast
   // here; its built-in width of 18 exceeds 16 bits, while B's 12 fits.
   d.policerIdxMeterA = policerIdxMeterA.parsePolicer(payload, false, inLifDataInfo);
   d.l2PF = low16(l2PF);
   d.policerIdxMeterB =
       static_cast<std::uint16_t>(policerIdxMeterB.parsePolicer(payload, true, inLifDataInfo));
   d.sflowSubintf = static_cast<std::uint8_t>(sflowSubintf.parse(payload, inLifDataInfo));
   return d;
}

std::string InLifParser::stringValue() const {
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

// Asks for the attributes in the order stringValue writes them and under the same type name, so a
// new field belongs at the same place in both.
InLifParser InLifParser::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, typeName);
   InLifParser v;
   v.ipv4 = p.attr<InLifField>("ipv4");
   v.ipv6 = p.attr<InLifField>("ipv6");
   v.qos = p.attr<InLifField>("qos");
   v.pbr = p.attr<InLifField>("pbr");
   v.macl = p.attr<InLifField>("macl");
   v.policerIdxMeterA = p.attr<InLifField>("policerIdxMeterA");
   v.l2PF = p.attr<InLifField>("l2PF");
   v.policerIdxMeterB = p.attr<InLifField>("policerIdxMeterB");
   v.sflowSubintf = p.attr<InLifField>("sflowSubintf");
   p.finish();
   return v;
}

std::ostream& operator<<(std::ostream& os, const InLifParser& p) {
   return os << p.stringValue();
}

// Arguments are width, offset and feature type. The first five fields abut: pbr starts at 30 and
// is 15 wide, macl starts at 45, and 45 + 19 = 64 ends the payload. Later fields reuse these
// ranges, as policerIdxMeterA does from offset 0.
InLifParser InLifParser::inLifParser() {
   InLifParser p;
   p.ipv4 = field(10, 0, 24);
   p.ipv6 = field(10, 10, 25);
   p.qos = field(10, 20, 29);
   p.pbr = field(15, 30, 26);
   p.macl = field(19, 45, 20);
   p.policerIdxMeterA = field(18, 0, 15);
   p.l2PF = field(5, 37, 18);
   p.policerIdxMeterB = field(12, 44, 13);
   p.sflowSubintf = field(1, 55, 35);
   return p;
}

}  // namespace Hardware::VelkTunnel::LabelSharing
