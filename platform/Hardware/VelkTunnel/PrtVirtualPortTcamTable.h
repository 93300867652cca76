#pragma once
#include <tuple>

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/LagSpaSlice.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"
#include "Pindle/Ptr.h"
#include "Pindle/String.h"

namespace Hardware::VelkTunnel {

// The PRT virtual-port TCAM shadow of Jericho2 VXLAN BUD nodes.
class PrtVirtualPortTcamTable : public Velk::HwTableBase {
   PINDLE_HANDLES(PrtVirtualPortTcamTable)

   PrtVirtualPortTcamTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                           const FapRevProperties::PtrConst& fapRevProperties,
                           const Velk::LagSpaSlice::PtrConst& lagSpaSlice);

   const Velk::Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const FapRevProperties::PtrConst& fapRevProperties() const noexcept { return fapRevProperties_; }
   const Velk::LagSpaSlice::PtrConst& lagSpaSlice() const noexcept { return lagSpaSlice_; }
   // The constructor arguments, for the owner's comparison before it makes a new one.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus_, fapRevProperties_, lagSpaSlice_);
   }

private:
   Velk::Status::PtrConst velkStatus_;
   FapRevProperties::PtrConst fapRevProperties_;
   Velk::LagSpaSlice::PtrConst lagSpaSlice_;
};

// Always a new table.
PrtVirtualPortTcamTable::Ptr prtVirtualPortTcamTableFactory(
    const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
    const FapRevProperties::PtrConst& fapRevProperties,
    const Velk::LagSpaSlice::PtrConst& lagSpaSlice);

}  // namespace Hardware::VelkTunnel
