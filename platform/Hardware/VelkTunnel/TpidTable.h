#pragma once
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The TPID table shadow.
class TpidTable : public RevisionedTable {
   PINDLE_HANDLES(TpidTable)

   using RevisionedTable::RevisionedTable;
};

}  // namespace Hardware::VelkTunnel
