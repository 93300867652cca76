#pragma once
// Where the TCAM-sharing features sit in the InLIF data of one TCAM (one FAP
// core): per feature the qualifier with its bit offset and width. A feature
// the layout does not describe has no qualifier.

#include <cstdint>
#include <map>

#include "Hardware/Velk/SystemTcamId.h"
#include "Pindle/Ptr.h"
#include "VelkTcam/FeatureTypes.h"
#include "VelkTcam/ISemData.h"

namespace VelkTcam {

class InLifData {
public:
   using Layout = std::map<InLifFeatureType, TcamShareQualInfo::PtrConst>;

   InLifData() = default;
   explicit InLifData(Layout layout) : layout_(std::move(layout)) {}

   // Null when the layout has none.
   TcamShareQualInfo::PtrConst tcamShareQualInfoNoCheck(InLifFeatureType feature) const {
      auto i = layout_.find(feature);
      return i == layout_.end() ? nullptr : i->second;
   }
   const Layout& layout() const noexcept { return layout_; }
   bool empty() const noexcept { return layout_.empty(); }

private:
   Layout layout_;
};

// The InLIF layouts of the system's TCAMs, kept in the PMF information
// directory under inLifLayoutsName.
class InLifLayouts : public Pindle::Node {
   PINDLE_HANDLES(InLifLayouts)

   static constexpr const char* inLifLayoutsName = "inLifLayouts";

   const std::map<Hardware::Velk::SystemTcamId, InLifData::Layout>& layout() const noexcept {
      return layouts_;
   }
   void layoutIs(Hardware::Velk::SystemTcamId tcam, InLifData::Layout layout) {
      layouts_[tcam] = std::move(layout);
   }

private:
   std::map<Hardware::Velk::SystemTcamId, InLifData::Layout> layouts_;
};

}  // namespace VelkTcam
