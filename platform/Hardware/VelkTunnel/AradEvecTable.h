/*
 * Adds a TapAggFapmask handle to a revisioned table shadow. The constructor passes its first three
 * arguments to the base and keeps the fourth.
 */
#pragma once
#include <tuple>

#include "Hardware/VelkTunnel/RevisionedTable.h"
#include "Hardware/VelkTunnel/TapAggFapmask.h"

namespace Hardware::VelkTunnel {

// The egress VLAN-editing command table shadow.
class AradEvecTable : public RevisionedTable {
   PINDLE_HANDLES(AradEvecTable)

   AradEvecTable(const Pindle::String& name, const Velk::Status::PtrConst& velkStatus,
                 const FapRevProperties::PtrConst& fapRevProperties,
                 const TapAggFapmask::PtrConst& tapAggFapmask)
       : RevisionedTable(name, velkStatus, fapRevProperties), tapAggFapmask_(tapAggFapmask) {}

   const TapAggFapmask::PtrConst& tapAggFapmask() const noexcept { return tapAggFapmask_; }
   // Lists the values in the constructor's parameter order. The tuple holds references, not
   // copies, so it must not outlive the table.
   auto ctorArgs() const noexcept {
      return std::tie(name(), velkStatus(), fapRevProperties(), tapAggFapmask_);
   }

private:
   TapAggFapmask::PtrConst tapAggFapmask_;
};

}  // namespace Hardware::VelkTunnel
