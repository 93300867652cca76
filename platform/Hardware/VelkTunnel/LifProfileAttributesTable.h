#pragma once
#include "Hardware/VelkTunnel/RevisionedTable.h"

namespace Hardware::VelkTunnel {

// The LIF profile attributes table shadow.
class LifProfileAttributesTable : public RevisionedTable {
   PINDLE_HANDLES(LifProfileAttributesTable)

   using RevisionedTable::RevisionedTable;
};

}  // namespace Hardware::VelkTunnel
