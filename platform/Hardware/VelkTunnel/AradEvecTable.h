#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Hardware/VelkTunnel/TapAggFapmask.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The egress VLAN-editing command table shadow.
class AradEvecTable : public Velk::HwTableBase {
   PINDLE_HANDLES(AradEvecTable)

   AradEvecTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                 const FapRevProperties::PtrConst& fapRevProperties,
                 const TapAggFapmask::PtrConst& tapAggFapmask);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const TapAggFapmask::PtrConst& tapAggFapmask() const noexcept { return tapAggFapmask_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, tapAggFapmask_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   TapAggFapmask::PtrConst tapAggFapmask_;
};

}  // namespace Hardware::VelkTunnel
