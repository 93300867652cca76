/*
 * Looks up label layouts by name in the PMF directory on each query and caches nothing, so a
 * directory or entry replaced later is used from the next query on. Until pmfInfoIs supplies a
 * directory, both getters return empty layouts.
 */
#include "VelkTcam/TcamDbStatusInterface.h"

namespace VelkTcam {

TcamDbStatusInterface& TcamDbStatusInterface::tcamDbStatusInterface() {
   static TcamDbStatusInterface interface;
   return interface;
}

}  // namespace VelkTcam

namespace VelkTcam {

ISemData TcamDbStatusInterface::getISemData(Hardware::Velk::FapId fap) const {
   if (!pmfInfo_) return {};
   const auto layouts =
       Pindle::dynamicCast<const ISemLayouts>(pmfInfo_->entry(ISemLayouts::isemLayoutsName));
   if (!layouts) return {};
   auto i = layouts->layout().find(fap);
   // The search by FAP is done here, whereas the InLIF getter leaves the lookup by TCAM to
   // sharedLayout.
   return i == layouts->layout().end() ? ISemData() : ISemData(i->second);
}

InLifData TcamDbStatusInterface::getInLifData(Hardware::Velk::SystemTcamId systemTcamId) const {
   if (!pmfInfo_) return {};
   const auto layouts =
       Pindle::dynamicCast<const InLifLayouts>(pmfInfo_->entry(InLifLayouts::inLifLayoutsName));
   if (!layouts) return {};
   return InLifData(layouts->sharedLayout(systemTcamId));
}

}  // namespace VelkTcam
