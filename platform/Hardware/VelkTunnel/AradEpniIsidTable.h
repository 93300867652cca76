#pragma once
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The EPNI ISID table shadow: the VNI of each VSI.
class AradEpniIsidTable : public RevisionedTable {
   PINDLE_HANDLES(AradEpniIsidTable)

   using RevisionedTable::RevisionedTable;
};

}  // namespace Hardware::VelkTunnel
