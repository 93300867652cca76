/*
 * Decodes one feature value from an InLIF data word and converts the field description to and from
 * text. Decoding looks up the qualifier of lifFeatureType in the TCAM data and takes offset and
 * mask from there; the width and offset members only take part in text and comparison. Policer
 * values go through the same decoding and then the meter rules.
 */
#include "VelkTunnel/Cli/InLifField.h"

#include "VelkTunnel/Cli/TraceHandle.h"

namespace Hardware::VelkTunnel::LabelSharing {

namespace {

constexpr const char* typeName = inLifFieldTypeName;

// The feature type in an attribute list: written as its number, read as a
// number or a name.
struct FeatureTypeText {
   VelkTcam::InLifFeatureType type{};
   std::string stringValue() const { return std::to_string(static_cast<unsigned>(type)); }
   static FeatureTypeText fromCharRange(Vorn::CharRange& r) {
      // Stops at a comma, closing parenthesis or space, so the name or number ends where the
      // attribute does.
      const std::string_view text = r.takeUntilAny(",) ");
      const auto type = VelkTcam::inLifFeatureTypeFromString(text);
      // An unknown type fails the parse instead of becoming a default.
      if (!type) throw Vorn::TextParseError("bad feature type \"" + std::string(text) + "\"");
      return {*type};
   }
};

}  // namespace

std::uint32_t InLifField::parse(std::uint64_t payload,
                                const VelkTcam::InLifData& inLifDataInfo) const {
   const VelkTcam::TcamShareQualInfo::PtrConst qualifier =
       inLifDataInfo.tcamShareQualInfoNoCheck(lifFeatureType);
   if (!qualifier) {
      VELK_TRACE(8, "Qualifier not found for feature: " << VelkTcam::stringValue(lifFeatureType)
                                                        << " , displaying 0.");
      return 0;
   }
   return inLifFeatureValue(payload, *qualifier);
}

std::uint32_t InLifField::parsePolicer(std::uint64_t payload, bool policerB,
                                       const VelkTcam::InLifData& inLifDataInfo) const {
   const std::uint32_t raw = parse(payload, inLifDataInfo);
   // A raw value of 13 has its valid bit set and gives 3 for meter A and 0x806 for meter B. A
   // missing qualifier gives raw 0, hence 0 for A and 0x800 for B.
   return policerB ? policerMeterB(raw) : policerMeterA(raw);
}

std::string InLifField::stringValue() const {
   return Vorn::ValueTextBuilder(typeName)
       .attr("width", width)
       .attr("offset", offset)
       .attr("lifFeatureType", FeatureTypeText{lifFeatureType})
       .str();
}

InLifField InLifField::fromCharRange(Vorn::CharRange& r) {
   Vorn::ValueTextParser p(r, typeName);
   InLifField f;
   f.width = p.attr<std::uint8_t>("width");
   f.offset = p.attr<std::uint8_t>("offset");
   // Parsed through the wrapper, then unwrapped to the plain enum.
   f.lifFeatureType = p.attr<FeatureTypeText>("lifFeatureType").type;
   p.finish();
   return f;
}

std::ostream& operator<<(std::ostream& os, const InLifField& f) {
   return os << f.stringValue();
}

}  // namespace Hardware::VelkTunnel::LabelSharing
