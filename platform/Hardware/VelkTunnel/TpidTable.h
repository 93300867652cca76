#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The TPID table shadow.
class TpidTable : public Velk::HwTableBase {
   PINDLE_HANDLES(TpidTable)

   TpidTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
             const FapRevProperties::PtrConst& fapRevProperties);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept { return std::tie(name(), velkStatus_, fapRevProperties_); }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
};

}  // namespace Hardware::VelkTunnel
