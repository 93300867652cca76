#pragma once
// Where the TCAM-sharing labels sit in a FAP's ISEM value. A label is
// (value >> offset) & (2^width - 1) of the value last set; a feature the
// layout does not describe reads 0 and has no qualifier info.

#include <cstdint>
#include <map>
#include <string>

#include "Hardware/Velk/Types.h"
#include "Pindle/Ptr.h"
#include "VelkTcam/FeatureTypes.h"

namespace VelkTcam {

using TcamQualifier = std::uint16_t;

class TcamShareQualInfo : public Pindle::Node {
   PINDLE_HANDLES(TcamShareQualInfo)

   TcamShareQualInfo(TcamQualifier qualifier, std::uint16_t offset, std::uint16_t width) noexcept
       : qualifier_(qualifier), offset_(offset), width_(width) {}

   TcamQualifier qualifier() const noexcept { return qualifier_; }
   std::uint16_t offset() const noexcept { return offset_; }
   std::uint16_t width() const noexcept { return width_; }
   // The value mask of the width; a width of 32 or more keeps all 32 bits,
   // and the shift never reaches 32.
   std::uint32_t mask() const noexcept {
      return width_ >= 32 ? 0xffffffffu : (std::uint32_t{1} << width_) - 1;
   }

private:
   TcamQualifier qualifier_;
   std::uint16_t offset_;
   std::uint16_t width_;
};

class ISemData {
public:
   using Layout = std::map<ISemFeatureType, TcamShareQualInfo::PtrConst>;

   ISemData() = default;
   explicit ISemData(Layout layout) : layout_(std::move(layout)) {}

   // Set by the caller for an entry of the L3-flood VLAN domain.
   bool l3Flood = false;

   void setValue(std::uint64_t value) noexcept { value_ = value; }
   std::uint64_t value() const noexcept { return value_; }
   // The label of a feature, cut to 16 bits; 0 when the layout has none.
   std::uint16_t getValueNoCheck(ISemFeatureType feature) const noexcept;
   // Null when the layout has none.
   TcamShareQualInfo::PtrConst tcamShareQualInfoNoCheck(ISemFeatureType feature) const;

   const Layout& layout() const noexcept { return layout_; }

private:
   Layout layout_;
   std::uint64_t value_ = 0;
};

// The ISEM layouts of the system's FAPs, kept in the PMF information
// directory under isemLayoutsName.
class ISemLayouts : public Pindle::Node {
   PINDLE_HANDLES(ISemLayouts)

   static constexpr const char* isemLayoutsName = "isemLayouts";

   const std::map<Hardware::Velk::FapId, ISemData::Layout>& layout() const noexcept {
      return layouts_;
   }
   void layoutIs(Hardware::Velk::FapId fap, ISemData::Layout layout) {
      layouts_[fap] = std::move(layout);
   }

private:
   std::map<Hardware::Velk::FapId, ISemData::Layout> layouts_;
};

struct TcamQualifierName {
   // The qualifier's short name; "Unknown" for a qualifier without one.
   static const char* tcamShareQualShortName(TcamQualifier qualifier) noexcept;
   // The qualifier of a short name; false when there is none.
   static bool tcamShareQualFromShortName(const std::string& name, TcamQualifier& out) noexcept;
};

}  // namespace VelkTcam
