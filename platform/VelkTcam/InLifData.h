#pragma once
// Where the TCAM-sharing features sit in the InLIF data of one TCAM (one FAP
// core): per feature the qualifier with its bit offset and width. A feature
// the layout does not describe has no qualifier.

#include <cstdint>
#include <map>
#include <memory>

#include "Hardware/Velk/SystemTcamId.h"
#include "Pindle/Ptr.h"
#include "VelkTcam/FeatureTypes.h"
#include "VelkTcam/ISemData.h"

namespace VelkTcam {

class InLifData {
public:
   using Layout = std::map<InLifFeatureType, TcamShareQualInfo::PtrConst>;

   InLifData() = default;
   explicit InLifData(Layout layout) : layout_(std::make_shared<const Layout>(std::move(layout))) {}
   // Shares a layout that stays unchanged (a view reads it once per entry).
   explicit InLifData(std::shared_ptr<const Layout> layout) noexcept : layout_(std::move(layout)) {}

   // Null when the layout has none.
   TcamShareQualInfo::PtrConst tcamShareQualInfoNoCheck(InLifFeatureType feature) const {
      if (!layout_) return nullptr;
      auto i = layout_->find(feature);
      return i == layout_->end() ? nullptr : i->second;
   }
   const Layout& layout() const noexcept { return layout_ ? *layout_ : none(); }
   bool empty() const noexcept { return !layout_ || layout_->empty(); }

private:
   static const Layout& none() noexcept {
      static const Layout empty;
      return empty;
   }
   std::shared_ptr<const Layout> layout_;
};

// The InLIF layouts of the system's TCAMs, kept in the PMF information
// directory under inLifLayoutsName.
class InLifLayouts : public Pindle::Node {
   PINDLE_HANDLES(InLifLayouts)

   static constexpr const char* inLifLayoutsName = "inLifLayouts";

   const std::map<Hardware::Velk::SystemTcamId, InLifData::Layout>& layout() const noexcept {
      return layouts_;
   }
   // The TCAM's layout as InLifData shares it; null when not listed.
   std::shared_ptr<const InLifData::Layout> sharedLayout(Hardware::Velk::SystemTcamId tcam) const {
      auto i = shared_.find(tcam);
      return i == shared_.end() ? nullptr : i->second;
   }
   void layoutIs(Hardware::Velk::SystemTcamId tcam, InLifData::Layout layout) {
      shared_[tcam] = std::make_shared<const InLifData::Layout>(layout);
      layouts_[tcam] = std::move(layout);
   }

private:
   std::map<Hardware::Velk::SystemTcamId, InLifData::Layout> layouts_;
   std::map<Hardware::Velk::SystemTcamId, std::shared_ptr<const InLifData::Layout>> shared_;
};

}  // namespace VelkTcam
