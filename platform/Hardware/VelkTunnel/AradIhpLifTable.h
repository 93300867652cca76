#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/InLifCapacity.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The ingress LIF table shadow.
class AradIhpLifTable : public Velk::HwTableBase {
   PINDLE_HANDLES(AradIhpLifTable)

   AradIhpLifTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                   const FapRevProperties::PtrConst& fapRevProperties,
                   const InLifCapacity::PtrConst& inLifCapacity);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const InLifCapacity::PtrConst& inLifCapacity() const noexcept { return inLifCapacity_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, inLifCapacity_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   InLifCapacity::PtrConst inLifCapacity_;
};

}  // namespace Hardware::VelkTunnel
