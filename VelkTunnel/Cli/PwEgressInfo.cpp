/*
 * Writes the egress values of a pseudowire as text, reads them back and defines the type
 * descriptor; the operator for streams reuses stringValue, so both give the same text.
 */
#include "VelkTunnel/Cli/PwEgressInfo.h"

#include "VelkTunnel/Cli/CliModule.h"

namespace Hardware::VelkTunnel {

namespace {
constexpr const char* typeName = "Hardware::VelkTunnel::PwEgressInfo";
}  // namespace

std::string PwEgressInfo::stringValue() const {
   // Fields still at none (0xffffffff) are handed to the builder like any other value, with no
   // special case for an egress that was not found.
   return Vorn::ValueTextBuilder(typeName)
       .attr("vlanEditProfile", vlanEditProfile)
       .attr("vlanEditVid1", vlanEditVid1)
       .attr("vlanEditVid2", vlanEditVid2)
       .attr("outAcIndex", outAcIndex)
       .attr("globalOutlif", globalOutlif)
       .attr("destId", destId)
       .str();
}

PwEgressInfo PwEgressInfo::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, typeName);
   PwEgressInfo e;
   // Each attribute is parsed at its field's own width, so keep these types in step with the
   // struct.
   e.vlanEditProfile = p.attr<std::uint8_t>("vlanEditProfile");
   e.vlanEditVid1 = p.attr<std::uint16_t>("vlanEditVid1");
   e.vlanEditVid2 = p.attr<std::uint16_t>("vlanEditVid2");
   e.outAcIndex = p.attr<OutAcIndex>("outAcIndex");
   e.globalOutlif = p.attr<std::uint32_t>("globalOutlif");
   e.destId = p.attr<Velk::DestinationId>("destId");
   p.finish();
   return e;
}

std::ostream& operator<<(std::ostream& os, const PwEgressInfo& e) {
   return os << e.stringValue();
}

constinit const Pindle::TypeDescriptor pwEgressInfoType = valueType(typeName, 0);

}  // namespace Hardware::VelkTunnel
