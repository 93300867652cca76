#pragma once
// The PPMC table shadow (Jericho2 generation): read through the generic table
// layout of HwTableBase.h.

#include "Hardware/Velk/HwTableBase.h"
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::Velk {

class PpmcTable : public VelkTunnel::RevisionedTable {
   PINDLE_HANDLES(PpmcTable)

   PpmcTable(Pindle::String name, Status::PtrConst velkStatus,
             VelkTunnel::FapRevProperties::PtrConst fapRevProperties)
       : RevisionedTable(name, velkStatus, fapRevProperties) {}
};

}  // namespace Hardware::Velk
