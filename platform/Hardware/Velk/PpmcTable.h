#pragma once
// The PPMC table shadow (Jericho2 generation): read through the generic table
// layout of HwTableBase.h.

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/Velk/Status.h"
#include "Hardware/VelkTunnel/FapRevProperties.h"

namespace Hardware::Velk {

class PpmcTable : public HwTableBase {
   PINDLE_HANDLES(PpmcTable)

   PpmcTable(Pindle::String name, Status::PtrConst velkStatus,
             VelkTunnel::FapRevProperties::PtrConst fapRevProperties)
       : HwTableBase(std::move(name)),
         velkStatus_(std::move(velkStatus)),
         fapRevProperties_(std::move(fapRevProperties)) {}

   const Status::PtrConst& velkStatus() const noexcept { return velkStatus_; }
   const VelkTunnel::FapRevProperties::PtrConst& fapRevProperties() const noexcept {
      return fapRevProperties_;
   }

private:
   Status::PtrConst velkStatus_;
   VelkTunnel::FapRevProperties::PtrConst fapRevProperties_;
};

}  // namespace Hardware::Velk
