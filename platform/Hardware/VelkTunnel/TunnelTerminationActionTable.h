#pragma once
#include "Hardware/VelkTunnel/AradTcamTable.h"

namespace Hardware::VelkTunnel {

// The tunnel-termination TCAM action table shadow.
class TunnelTerminationActionTable : public AradTcamTable {
   PINDLE_HANDLES(TunnelTerminationActionTable)

   using AradTcamTable::AradTcamTable;
};

}  // namespace Hardware::VelkTunnel
